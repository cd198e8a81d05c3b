// The savings-goal schedule: a deposit at the start and every period until the balance reaches
// the goal, the last deposit cut to land on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Runs the savings-goal schedule for a goal reached early, one out of reach and one met exactly at
// the maximum term. Goal fills the inputs, the period count among them, and Write produces the
// rows. A goal that is not met is passed as the maximum term plus two, for the ellipsis and the
// closing row.
struct SavingsGoal : ::testing::Test, ScheduleBench {
  void Goal(double rate, double initial, double deposit, double goal, std::int32_t periods, std::int32_t perYear,
            std::int32_t maxTerm) {
    cv.PeriodicRate = rate;
    cv.InputInitialAmount = initial;
    cv.InputPayment = deposit;
    cv.InputFutureValue = goal;
    cv.InputPaymentPeriods = perYear;
    cv.PeriodFactor = 1;
    cv.MaxTerm = maxTerm;
    cv.DetailPeriods = periods;
    cv.PrecisionAmt = 2;
  }
};

}  // namespace

TEST_F(SavingsGoal, TheDriverRunsThisBodyForSavingsGoals) {
  EXPECT_EQ(details::ScheduleBodyOf(Calc::SavingsGoal), &schedules::SavingsGoal);
}

TEST_F(SavingsGoal, TheLastDepositIsCutToLandOnTheGoal) {
  Goal(0.01, 1000, 100, 1350, 3, 12, 1200);
  // This has to follow Goal, which sets two decimals.
  cv.PrecisionAmt = 4;
  Write(schedules::SavingsGoal);
  ASSERT_EQ(field.ListCount(), 4);
  EXPECT_EQ(RowText(1), "0 | 100.0000 | 0.0000 | 100.0000 | 1,100.0000");
  EXPECT_EQ(RowText(2), "1 | 100.0000 | 11.0000 | 111.0000 | 1,211.0000");
  EXPECT_EQ(RowText(3), "2 | 100.0000 | 12.1100 | 112.1100 | 1,323.1100");
  // The balance of 1,323.11 earns 13.2311, which leaves 13.6589 of the 100 to deposit. The fourth
  // cell is the two together, the growth of the balance.
  EXPECT_EQ(RowText(4), "3 | 13.6589 | 13.2311 | 26.8900 | 1,350.0000");
  EXPECT_EQ(Date(2), DateText(15, 4, 2009));
  EXPECT_EQ(seam.shows, 1);
}

TEST_F(SavingsGoal, AGoalNotMetWithinTheMaximumTermClosesOpen) {
  // Some 1,200 deposits of 10 at 0.1 % a month come to about 23,200, far below the goal.
  Goal(0.001, 0, 10, 1000000, 1202, 12, 1200);
  Write(schedules::SavingsGoal);
  ASSERT_EQ(field.ListCount(), 1203);
  EXPECT_EQ(Period(1201), "1,200");
  EXPECT_EQ(RowText(1202), "... | ... | ... | ... | ...");
  // The deposit is still known, but the period, the interest and the growth are not, and the
  // balance is shown as lying beyond the goal.
  EXPECT_EQ(RowText(1203), "? | 10.00 | ? | ? | > 1,000,000.00");
  EXPECT_EQ(Date(1203), "?");
}

TEST_F(SavingsGoal, AGoalReachedInExactlyTheMaximumTermHasNoEllipsis) {
  // No interest: 100 at the start and 100 a year reach 10,100 after 100 years.
  Goal(0, 0, 100, 10100, 100, 1, 100);
  Write(schedules::SavingsGoal);
  ASSERT_EQ(field.ListCount(), 101);
  // A schedule that fills the maximum term must not be taken for one that was cut off there.
  for (std::int32_t row = 1; row <= 101; ++row) EXPECT_NE(Cell(row, 2), "...") << "row " << row;
  // The start deposit and 100 yearly ones make 101 x 100, so the last deposit is a whole one.
  EXPECT_EQ(RowText(101), "100 | 100.00 | 0.00 | 100.00 | 10,100.00");
}
