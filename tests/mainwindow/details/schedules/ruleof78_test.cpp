// The rule-of-78 loan: the total interest spread over the payments by the sum of the digits.
#include <gtest/gtest.h>

#include <cstdint>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {
using schedules::kLoanBalance;
using schedules::kLoanInterest;
struct RuleOf78 : ::testing::Test, ScheduleBench {};
}  // namespace

TEST_F(RuleOf78, TwelveMonthlyPaymentsCarryTwelveToOneSeventyEighthsOfTheInterest) {
  Loan(0.01, 1000, 12, 12, /*inPeriods=*/true);
  cv.Precision = 6;
  Write(schedules::RuleOf78);
  ASSERT_EQ(field.ListCount(), 13);
  double total = 0;
  for (std::int32_t k = 1; k <= 12; ++k) {
    EXPECT_NEAR(Value(k + 1, kLoanInterest), cv.Interest * (13 - k) / 78, 5e-7) << "payment " << k;
    total += Value(k + 1, kLoanInterest);
  }
  EXPECT_NEAR(total, cv.Interest, 12 * 5e-7);
  EXPECT_EQ(Cell(13, kLoanBalance), "0.000000");
}

TEST_F(RuleOf78, TwoYearsOfMonthlyPaymentsGatherTheSharesOfEachYear) {
  Loan(0.01, 1000, 12, 2);
  cv.Precision = 6;
  Write(schedules::RuleOf78);
  ASSERT_EQ(field.ListCount(), 3);
  // Shares 24 to 13 of 300 in the first year, 12 to 1 in the second.
  EXPECT_NEAR(Value(2, kLoanInterest), cv.Interest * (24 + 13) * 12 / 2 / 300, 5e-7);
  EXPECT_NEAR(Value(3, kLoanInterest), cv.Interest * (12 + 1) * 12 / 2 / 300, 5e-7);
}

TEST_F(RuleOf78, ThirtySixThousandFiveHundredDailyPaymentsKeepTheirShares) {
  Loan(0.0001, 100000, 365, 100);
  Write(schedules::RuleOf78);
  ASSERT_EQ(field.ListCount(), 101);
  const double n = 36500;
  const double sumOfDigits = n * (n + 1) / 2;
  // The last year's payments carry the shares 365 to 1.
  EXPECT_NEAR(Value(101, kLoanInterest), cv.Interest * (365.0 * 366 / 2) / sumOfDigits, 0.005);
  EXPECT_EQ(Cell(101, kLoanBalance), "0.00");
}
