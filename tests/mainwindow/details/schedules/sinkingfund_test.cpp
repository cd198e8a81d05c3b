// The sinking-fund schedule: a fund of level deposits toward a target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Checks the sinking-fund schedule by rebuilding the fund deposit by deposit, by solving for the
// deposit that reaches a known target, and by comparing with a spreadsheet's future values. A test
// calls Term, stores the level deposit in cv.Payment and calls Write, after which row i + 1
// describes the fund after i periods or years. Columns 4 and 5 hold the interest earned so far and
// the fund itself, so column 5 is the sum of columns 3 and 4.
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFourth = 4;
constexpr std::int32_t kFifth = 5;

struct SinkingFund : ::testing::Test, ScheduleBench {
  // The level deposit that grows to `target` in `deposits` deposits at `rate`.
  static double Deposit(double target, double rate, double deposits) {
    // The future value of level end-of-period deposits, solved for the deposit. A target of 5000
    // at 1 % in 10 deposits gives 50 / 0.104622, about 477.91. The rate must not be 0, which would
    // make this 0 / 0.
    return target * rate / (std::pow(1 + rate, deposits) - 1);
  }
};

}  // namespace

TEST_F(SinkingFund, ATermInPeriodsShowsEachDepositAndTheFundReachesTheTarget) {
  Term(0.01, 12, 10, /*inPeriods=*/true);
  cv.Payment = Deposit(5000, 0.01, 10);
  Write(schedules::SinkingFund);
  ASSERT_EQ(field.ListCount(), 11);
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Cell(1, column), "") << "column " << column;
  double fund = 0;
  for (std::int32_t i = 1; i <= 10; ++i) {
    // Interest comes before the deposit because deposits fall at the end of a period: the first
    // earns nothing by row 2, and row 3 shows one period's interest on it, about 4.78.
    fund = fund * 1.01 + cv.Payment;
    EXPECT_NEAR(Value(i + 1, kPayments), cv.Payment, 0.005) << "deposit " << i;
    EXPECT_NEAR(Value(i + 1, kTotalPaid), i * cv.Payment, 0.005) << "deposit " << i;
    EXPECT_NEAR(Value(i + 1, kFourth), fund - i * cv.Payment, 0.005) << "deposit " << i;
    EXPECT_NEAR(Value(i + 1, kFifth), fund, 0.005) << "deposit " << i;
  }
  EXPECT_EQ(Cell(11, kFifth), "5,000.00");
}

TEST_F(SinkingFund, ThreeYearsOfMonthlyDepositsGiveThreeYearRows) {
  Term(0.005, 12, 3);
  cv.Payment = Deposit(20000, 0.005, 36);
  Write(schedules::SinkingFund);
  ASSERT_EQ(field.ListCount(), 4);
  for (std::int32_t i = 1; i <= 3; ++i) {
    // A year row sums its twelve deposits, while the total paid runs on from the start: 12, 24,
    // then 36 deposits.
    EXPECT_NEAR(Value(i + 1, kPayments), 12 * cv.Payment, 0.005) << "year " << i;
    EXPECT_NEAR(Value(i + 1, kTotalPaid), 12 * i * cv.Payment, 0.005) << "year " << i;
    EXPECT_EQ(Date(i + 1), DateText(15, 3, 2009 + i));
  }
  EXPECT_EQ(Cell(4, kFifth), "20,000.00");
}

TEST_F(SinkingFund, TheFundMatchesTheSpreadsheetsFutureValueOfTheDeposits) {
  int compared = 0;
  for (const std::string& line : ReferenceLines("payments_spreadsheet_reference.txt", "FV")) {
    std::istringstream in(line);
    double rate = 0, amount = 0, balance = 0, fv = 0;
    std::int32_t n = 0, type = 0;
    in >> rate >> n >> type >> amount >> balance >> fv;
    // The schedule starts from an empty fund and deposits at the end of a period, so reference
    // lines with another payment timing or an opening balance do not apply.
    if (type != 0 || balance != 0) continue;
    Term(rate, 12, n, /*inPeriods=*/true);
    cv.Payment = amount;
    Write(schedules::SinkingFund);
    EXPECT_NEAR(Value(n + 1, kFifth), fv, 0.005 + 1e-12 * fv) << line;
    EXPECT_NEAR(Value(n + 1, kFourth), fv - n * amount, 0.005 + 1e-12 * fv) << line;
    ++compared;
  }
  // Counted after the filter, so the test also fails if too few lines remain to compare.
  EXPECT_GT(compared, 30);
}
