// The sinking-fund loan's schedule: a fund of level deposits repaying a loan on which only
// interest is paid meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFourth = 4;
constexpr std::int32_t kFifth = 5;

struct SinkingFund : ::testing::Test, ScheduleBench {
  // The level deposit that grows to `target` in `deposits` deposits at `rate`.
  static double Deposit(double target, double rate, double deposits) {
    return target * rate / (std::pow(1 + rate, deposits) - 1);
  }
};

}  // namespace

TEST_F(SinkingFund, TheLoanShowsTheWholePaymentTheFundAndTheBalanceNetOfTheFund) {
  const double loan = 50000;
  Term(0.04 / 4, 4, 5);
  cv.InputLoanAmount = loan;
  cv.DetailPayment = Deposit(loan, 0.01, 20);
  cv.Payment = cv.DetailPayment + loan * 0.06 / 4;
  Write(schedules::SinkingFundLoan);
  ASSERT_EQ(field.ListCount(), 6);
  EXPECT_EQ(Cell(1, kFifth), "50,000.00");
  EXPECT_EQ(Cell(1, kPayments), "");
  double before = 0;
  for (std::int32_t i = 1; i <= 5; ++i) {
    EXPECT_NEAR(Value(i + 1, kPayments), 4 * cv.Payment, 0.005) << "year " << i;
    EXPECT_NEAR(Value(i + 1, kTotalPaid), 4 * i * cv.Payment, 0.005) << "year " << i;
    EXPECT_GT(Value(i + 1, kFourth), before);
    EXPECT_NEAR(Value(i + 1, kFifth), loan - Value(i + 1, kFourth), 0.0100001);
    before = Value(i + 1, kFourth);
  }
  EXPECT_EQ(Cell(6, kFourth), "50,000.00");
  EXPECT_EQ(Cell(6, kFifth), "0.00");
}

// A fund that earns nothing holds the sum of its deposits: 1,200 over four years of monthly
// deposits of 25.00 grows by 300.00 a year, and the balance net of it falls to 0.
TEST_F(SinkingFund, AFundRateOfZeroGrowsByItsDeposits) {
  Term(0, 12, 4);
  cv.InputLoanAmount = 1200;
  cv.DetailPayment = 1200.0 / 48;
  cv.Payment = cv.DetailPayment + 5;
  Write(schedules::SinkingFundLoan);
  ASSERT_EQ(field.ListCount(), 5);
  for (std::int32_t row = 2; row <= 5; ++row) {
    const std::int32_t year = row - 1;
    EXPECT_EQ(Period(row), std::to_string(year));
    EXPECT_EQ(Cell(row, kPayments), "360.00") << "row " << row;
    EXPECT_NEAR(Value(row, kTotalPaid), 360.0 * year, 0.005) << "row " << row;
    EXPECT_NEAR(Value(row, kFourth), 300.0 * year, 0.005) << "row " << row;
    EXPECT_NEAR(Value(row, kFifth), 1200 - 300.0 * year, 0.005) << "row " << row;
  }
  EXPECT_EQ(Cell(5, kFifth), "0.00");
  EXPECT_EQ(fakes.sound.beeps, 0);
}
