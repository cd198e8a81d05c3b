// The prepaid-interest loan: the first period's interest paid at the start, then level payments
// each prepaying the next period's interest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {
using schedules::kLoanBalance;
using schedules::kLoanInterest;
using schedules::kLoanPayments;
using schedules::kLoanPrincipal;

// Compares the prepaid-interest schedule with interest worked out from the level payment.
// PrepaidLoan lets Loan set the ordinary loan first, since both prepaid amounts are derived from
// its cv.Payment. InterestOf then gives the interest contained in payment k, and the tests match
// it with single rows or with years of payments.
struct PrepaidInterest : ::testing::Test, ScheduleBench {
  void PrepaidLoan(double rate, double loan, std::int32_t perYear, std::int32_t units, bool inPeriods) {
    Loan(rate, loan, perYear, units, inPeriods);
    const double n = Payments();
    // For 1,000 at 1 % the first period's interest is 10, and paying it a period early makes it
    // 9.90. Over six payments the level 172.55 becomes 170.84 in the same way.
    cv.PrepaidFirstPayment = cv.Payment * (1 - std::pow(1 + rate, -n)) / (1 + rate);
    cv.PrepaidSuccesivePayments = cv.Payment / (1 + rate);
  }
  double InterestOf(std::int32_t k) const {
    const double n = Payments();
    // Payment k prepays the interest of period k + 1. The formula gives the first payment for k =
    // 0, about 8.29 for payment 1 of 6 in the loan above, and zero for k = n, as no period
    // follows.
    return cv.Payment * (1 - std::pow(1 + cv.PeriodicRate, k - n)) / (1 + cv.PeriodicRate);
  }
};
}  // namespace

TEST_F(PrepaidInterest, ATermInPeriodsShowsOnePaymentPerRowAndNoInterestInTheLast) {
  PrepaidLoan(0.01, 1000, 12, 6, /*inPeriods=*/true);
  cv.Precision = 6;
  Write(schedules::PrepaidInterestLoan);
  ASSERT_EQ(field.ListCount(), 7);
  // The start row is interest alone, so its principal cell is empty and the balance is still the
  // whole loan.
  EXPECT_EQ(Cell(1, kLoanPayments), Cell(1, kLoanInterest));
  EXPECT_NEAR(Value(1, kLoanPayments), cv.PrepaidFirstPayment, 5e-7);
  EXPECT_EQ(Cell(1, kLoanPrincipal), "");
  EXPECT_EQ(Cell(1, kLoanBalance), "1,000.000000");
  for (std::int32_t i = 1; i <= 6; ++i) {
    EXPECT_NEAR(Value(i + 1, kLoanPayments), cv.PrepaidSuccesivePayments, 5e-7) << "payment " << i;
    // The last payment has no period left to prepay, and its interest cell is empty instead of
    // zero, so it is checked as text after the loop.
    if (i < 6) {
      EXPECT_NEAR(Value(i + 1, kLoanInterest), InterestOf(i), 5e-7) << "payment " << i;
    }
    EXPECT_NEAR(Value(i + 1, kLoanPrincipal), cv.PrepaidSuccesivePayments - InterestOf(i), 1e-6) << "payment " << i;
  }
  EXPECT_EQ(Cell(7, kLoanInterest), "");
  EXPECT_EQ(Cell(7, kLoanBalance), "0.000000");
}

TEST_F(PrepaidInterest, TwoYearsOfMonthlyPaymentsEmptyTheLastInterestCellThoughItCarriedInterest) {
  PrepaidLoan(0.01, 1000, 12, 2, /*inPeriods=*/false);
  Write(schedules::PrepaidInterestLoan);
  ASSERT_EQ(field.ListCount(), 3);
  double firstYear = 0;
  for (std::int32_t k = 1; k <= 12; ++k) firstYear += InterestOf(k);
  EXPECT_NEAR(Value(2, kLoanInterest), firstYear, 0.005);
  EXPECT_NEAR(Value(3, kLoanPayments), 12 * cv.PrepaidSuccesivePayments, 0.005);
  // Payments 13 to 23 do carry interest, yet the cell of the final row is left empty.
  EXPECT_EQ(Cell(3, kLoanInterest), "");
  EXPECT_EQ(Date(3), DateText(15, 3, 2011));
  EXPECT_EQ(Cell(3, kLoanBalance), "0.00");
}
