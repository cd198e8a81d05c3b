// The extra-principal-payments loan: one row per payment period, "+ " before a payment that
// includes an extra principal payment.
#include <gtest/gtest.h>

#include <algorithm>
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

struct ExtraPrincipal : ::testing::Test, ScheduleBench {
  // The loan with an extra payment every `interval` periods, its periods counted until repaid.
  void ExtraLoan(double rate, double loan, std::int32_t perYear, std::int32_t years, double extra,
                 std::int32_t interval) {
    Loan(rate, loan, perYear, years);
    cv.InputExtraPmt = extra;
    cv.ExtraPPYMod = interval;
    double balance = loan;
    std::int32_t periods = 0;
    while (balance > 1e-9 && periods < 100000) {
      ++periods;
      const double interest = rate * balance;
      double principal = cv.Payment < balance + interest ? cv.Payment - interest : balance;
      if (interval != 0 && periods % interval == 0 && balance - principal > 0 && extra > 0)
        principal += std::min(extra, balance - principal);
      balance -= principal;
    }
    cv.DetailPeriods = periods;
  }
  bool Marked(std::int32_t row) { return Cell(row, kLoanPayments).rfind("+ ", 0) == 0; }
};
}  // namespace

TEST_F(ExtraPrincipal, NoExtraPaymentIsAPlainAmortizationWithoutMarks) {
  ExtraLoan(0.005, 10000, 12, 2, 0, 12);
  Write(schedules::ExtraPrincipalPaymentsLoan);
  ASSERT_EQ(field.ListCount(), 25);
  for (std::int32_t row = 2; row <= 25; ++row) EXPECT_FALSE(Marked(row)) << "row " << row;
  EXPECT_EQ(Cell(25, kLoanBalance), "0.00");
  // Rows are payment periods also for a term in years.
  EXPECT_EQ(Date(2), DateText(15, 4, 2009));
  EXPECT_EQ(Period(25), "24");
}

TEST_F(ExtraPrincipal, YearlyExtrasOnAMonthlyLoanMarkEveryTwelfthPeriod) {
  ExtraLoan(0.005, 10000, 12, 5, 500, 12);
  Write(schedules::ExtraPrincipalPaymentsLoan);
  const std::int32_t last = field.ListCount();
  EXPECT_LT(last, 61);
  for (std::int32_t k = 1; k < last - 1; ++k) EXPECT_EQ(Marked(k + 1), k % 12 == 0) << "period " << k;
  EXPECT_NEAR(Value(13, kLoanPrincipal), cv.Payment - Value(13, kLoanInterest) + 500, 0.0100001);
  EXPECT_EQ(Cell(last, kLoanBalance), "0.00");
}

TEST_F(ExtraPrincipal, TheIntervalDecidesWhichPeriodsAreMarked) {
  // 26 payments with monthly extras: every second period; an interval of 0 marks none.
  ExtraLoan(0.002, 10000, 26, 2, 50, 26 / 12);
  Write(schedules::ExtraPrincipalPaymentsLoan);
  for (std::int32_t k = 1; k <= 10; ++k) EXPECT_EQ(Marked(k + 1), k % 2 == 0) << "period " << k;
  ExtraLoan(0.002, 10000, 4, 2, 50, 4 / 12);
  Write(schedules::ExtraPrincipalPaymentsLoan);
  for (std::int32_t row = 2; row <= field.ListCount(); ++row) EXPECT_FALSE(Marked(row)) << "row " << row;
}

TEST_F(ExtraPrincipal, AFinalPeriodPaysTheRemainingBalanceAndAnExtraNeverExceedsIt) {
  // An extra larger than the loan: the first marked period repays everything left.
  ExtraLoan(0.01, 1000, 12, 1, 5000, 2);
  Write(schedules::ExtraPrincipalPaymentsLoan);
  ASSERT_EQ(field.ListCount(), 3);
  EXPECT_FALSE(Marked(2));
  EXPECT_TRUE(Marked(3));
  const double before = Value(2, kLoanBalance);
  EXPECT_NEAR(Value(3, kLoanPrincipal), before, 0.005);
  EXPECT_EQ(Cell(3, kLoanBalance), "0.00");
  // A payment larger than the balance and its interest: the whole balance and no extra.
  ExtraLoan(0.01, 1000, 12, 1, 0, 1);
  cv.Payment = 2000;
  cv.DetailPeriods = 1;
  Write(schedules::ExtraPrincipalPaymentsLoan);
  EXPECT_EQ(Cell(2, kLoanPrincipal), "1,000.00");
  EXPECT_EQ(Cell(2, kLoanPayments), "1,010.00");
  EXPECT_EQ(Cell(2, kLoanBalance), "0.00");
}
