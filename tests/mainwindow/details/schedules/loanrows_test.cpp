// The loan schedules side by side: over a grid of rates, terms and frequencies each one ends at
// a zero balance (the balloon loan at its balloon and the interest-only loan at the loan amount
// before their closing rows), and every payment
// row's principal is its payments less its interest to one unit of the last decimal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

using schedules::kLoanBalance;
using schedules::kLoanInterest;
using schedules::kLoanPayments;
using schedules::kLoanPrincipal;

// Runs seven loan schedules over eight combinations of rate, frequency and term and reads their
// rows back as text. For each pair, Loan fills the common inputs, a branch chosen by the body adds
// or overwrites the figures that body needs, and Write produces the rows to be checked. That order
// matters, because several branches start from the cv.Payment that Loan leaves behind.
struct LoanRows : ::testing::Test, ScheduleBench {
  // The payment of a row without its "+ " marker.
  double RowPayments(std::int32_t row) {
    // The marker and the thousands separators have to go before std::stod, which would read
    // "1,200.00" as 1 and throws on text with no number.
    std::string text = Cell(row, kLoanPayments);
    if (text.rfind("+ ", 0) == 0) text = text.substr(2);
    std::string digits;
    for (char c : text)
      if (c != ',') digits += c;
    return std::stod(digits);
  }
};

struct Grid {
  double rate;
  std::int32_t perYear;
  std::int32_t units;
  bool inPeriods;
};
// Rates are per payment period, so 6 % a year paid weekly stands as 0.06 / 52. The units are years
// unless inPeriods is set: 20 yearly payments in the third entry, 24 quarterly payments in the
// fourth.
constexpr Grid kGrid[] = {
    {0.005, 12, 30, false}, {0.06 / 52, 52, 5, false}, {0.08, 1, 20, false}, {0.02, 4, 24, true},
    {0.0001, 365, 2, false}, {0.045 / 24, 24, 10, false}, {0.12 / 26, 26, 3, false}, {0.01, 6, 7, false},
};

}  // namespace

TEST_F(LoanRows, EveryLoanEndsAtZeroAndSplitsEveryPaymentIntoInterestAndPrincipal) {
  const double loan = 87654.32;
  for (const Grid& g : kGrid) {
    const std::string grid = "rate " + std::to_string(g.rate) + " x" + std::to_string(g.perYear) + " " +
                             std::to_string(g.units) + (g.inPeriods ? " payments" : " years");
    struct Body {
      const char* name;
      ScheduleBody body;
    };
    const Body bodies[] = {{"amortization", schedules::Amortization},
                           {"rule of 78", schedules::RuleOf78},
                           {"balloon", schedules::Balloon},
                           {"interest only", schedules::InterestOnlyLoan},
                           {"fixed principal", schedules::FixedPrincipalLoan},
                           {"prepaid interest", schedules::PrepaidInterestLoan},
                           {"extra principal", schedules::ExtraPrincipalPaymentsLoan}};
    for (const Body& b : bodies) {
      Loan(g.rate, loan, g.perYear, g.units, g.inPeriods);
      const std::int32_t n = Payments();
      // The level payment per unit of loan: at 0.08 over 20 payments it is about 0.10185.
      const double annuity = g.rate / (1 - std::pow(1 + g.rate, -n));
      const double balloon = 10000;
      std::int32_t paymentRows = cv.DetailPeriods;
      if (b.body == schedules::Balloon) {
        cv.InputInitialAmount = loan;
        cv.InputResidual = balloon;
        // Level payments pay off the loan less the balloon, while the balloon itself bears
        // interest throughout. At 0.08 over 20 payments that is about 7,909 + 800.
        cv.Payment = (loan - balloon) * annuity + balloon * g.rate;
      } else if (b.body == schedules::InterestOnlyLoan) {
        cv.Payment = loan * g.rate;
      } else if (b.body == schedules::FixedPrincipalLoan) {
        cv.PrincipalPmt = loan / n;
        // The last principal payment is what the n - 1 equal ones leave, so the parts add up to
        // the loan in spite of rounding in the division.
        cv.PrincipalLastPmt = loan - cv.PrincipalPmt * (n - 1);
      } else if (b.body == schedules::PrepaidInterestLoan) {
        // Payment times (1 - (1 + r)^-n) is the first period's interest, loan x r. Being paid one
        // period early, it is discounted once: 7,012.35 / 1.08 = 6,492.91 at 8 %.
        cv.PrepaidFirstPayment = cv.Payment * (1 - std::pow(1 + g.rate, -n)) / (1 + g.rate);
        cv.PrepaidSuccesivePayments = cv.Payment / (1 + g.rate);
      } else if (b.body == schedules::ExtraPrincipalPaymentsLoan) {
        // A yearly extra payment of 2 % of the loan; the periods counted by the recurrence.
        cv.InputExtraPmt = loan * 0.02;
        cv.ExtraPPYMod = g.perYear / 1;
        double balance = loan;
        std::int32_t periods = 0;
        // The cap on the periods ends the loop even if a payment did not cover the interest.
        while (balance > 0 && periods < 100000) {
          ++periods;
          const double interest = g.rate * balance;
          // Once the payment covers the balance and its interest, the principal is the whole
          // balance, which brings the balance to exactly zero and ends the loop.
          double principal = cv.Payment < balance + interest ? cv.Payment - interest : balance;
          if (periods % cv.ExtraPPYMod == 0 && balance - principal > 0)
            principal += std::min(cv.InputExtraPmt, balance - principal);
          balance -= principal;
        }
        cv.DetailPeriods = periods;
        paymentRows = periods;
        EXPECT_LT(periods, n) << grid;
      }
      Write(b.body);
      const std::string what = std::string(b.name) + ", " + grid;
      // Row 1 is the start row, so payment row k stands at k + 1. Balloon and interest-only loans
      // have one more row after this one, hence a lower bound on the row count below.
      const std::int32_t last = paymentRows + 1;
      ASSERT_GE(field.ListCount(), last) << what;
      if (b.body == schedules::Balloon) {
        EXPECT_NEAR(Value(last, kLoanBalance), balloon, 0.005) << what;
        EXPECT_EQ(Cell(last + 1, kLoanBalance), "0.00") << what;
      } else if (b.body == schedules::InterestOnlyLoan) {
        EXPECT_EQ(Cell(last, kLoanBalance), "87,654.32") << what;
        EXPECT_EQ(Cell(last + 1, kLoanBalance), "0.00") << what;
      } else {
        EXPECT_EQ(Cell(last, kLoanBalance), "0.00") << what;
      }
      const std::int32_t firstChecked = 2;
      // The prepaid-interest loan leaves its last interest cell empty even when the row gathers
      // payments that carried interest, so the identity cannot be read from that row.
      const std::int32_t lastChecked = b.body == schedules::PrepaidInterestLoan ? last - 1 : last;
      for (std::int32_t row = firstChecked; row <= lastChecked; ++row) {
        // Three cells each rounded to the cent can disagree by less than two cents, and whole
        // cents make that one at most. The extra 0.0000001 absorbs binary rounding.
        ASSERT_NEAR(Value(row, kLoanPrincipal), RowPayments(row) - Value(row, kLoanInterest), 0.0100001)
            << what << ", row " << row;
      }
      EXPECT_EQ(fakes.sound.beeps, 0) << what;
    }
  }
}
