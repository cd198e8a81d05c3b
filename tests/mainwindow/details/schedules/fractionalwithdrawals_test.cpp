// Fractional withdrawals: each withdrawal takes the balance divided by the withdrawals still to
// come; what stays earns interest.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Checks a balance drawn down to nothing by withdrawals made at the start of each period. Row 1 is
// therefore period 0, and n withdrawals give n rows with no separate start row. Withdrawals are
// shown as negative amounts, and interest is earned on what remains.
constexpr std::int32_t kWithdrawal = 2;
constexpr std::int32_t kBalance = 3;
constexpr std::int32_t kInterest = 4;
constexpr std::int32_t kEndBalance = 5;

struct FractionalWithdrawals : ::testing::Test, ScheduleBench {};

}  // namespace

TEST_F(FractionalWithdrawals, OnePeriodWithdrawsEverything) {
  Term(0.01, 12, 1, /*inPeriods=*/true);
  cv.InputPayment = 5000;
  Write(schedules::FractionalWithdrawals);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Period(1), "0");
  EXPECT_EQ(Cell(1, kWithdrawal), "-5,000.00");
  EXPECT_EQ(Cell(1, kBalance), "0.00");
  EXPECT_EQ(Cell(1, kInterest), "0.00");
  EXPECT_EQ(Cell(1, kEndBalance), "0.00");
}

TEST_F(FractionalWithdrawals, TwoYearsOfMonthlyWithdrawalsEmptyTheBalance) {
  Term(0.005, 12, 2);
  cv.CompoundingType = 3;  // the interest is discrete whatever the compounding type
  cv.InputPayment = 24000;
  Write(schedules::FractionalWithdrawals);
  ASSERT_EQ(field.ListCount(), 24);
  EXPECT_EQ(Period(1), "0");
  EXPECT_EQ(Period(24), "23");
  EXPECT_EQ(Date(2), DateText(15, 4, 2009));
  EXPECT_EQ(Date(24), DateText(15, 2, 2011));
  EXPECT_EQ(Cell(1, kWithdrawal), "-1,000.00");
  // 24,000 / 24 = 1,000 goes out first, and the remaining 23,000 earns 0.5 %, which is 115.
  EXPECT_EQ(Cell(1, kInterest), "115.00");
  double withdrawn = 0;
  double interest = 0;
  for (std::int32_t row = 1; row <= 24; ++row) {
    EXPECT_EQ(Cell(row, kWithdrawal).substr(0, 1), "-") << "row " << row;
    EXPECT_GE(Value(row, kBalance), 0) << "row " << row;
    EXPECT_NEAR(Value(row, kEndBalance), Value(row, kBalance) + Value(row, kInterest), 0.0100001) << "row " << row;
    // Subtracting the negative amounts adds up a positive total.
    withdrawn -= Value(row, kWithdrawal);
    interest += Value(row, kInterest);
  }
  EXPECT_EQ(Cell(24, kEndBalance), "0.00");
  // All that is paid out is the deposit plus its interest. The sum uses 48 rounded figures, each
  // up to half a cent off.
  EXPECT_NEAR(withdrawn, 24000 + interest, 0.005 * 48);
}
