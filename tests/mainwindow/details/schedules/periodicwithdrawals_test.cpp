// The periodic-withdrawals schedule: the balance used up by level or changing withdrawals, and
// the closing row of a balance that outlasts the maximum term.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {

// Runs the withdrawals schedule on balances that last for ever, shrink slowly, run out or are
// empty from the start. Withdrawals fills the inputs, including the period count, which the body
// takes from cv.DetailPeriods, and Write then produces the rows. A count of 102 stands for the
// maximum term of 100 plus an ellipsis row and a closing row, and the start row makes 103.
struct PeriodicWithdrawals : ::testing::Test, ScheduleBench {
  // Yearly withdrawals from `balance` at `rate` a year, over `periods` periods as counted.
  void Withdrawals(double rate, double balance, double withdrawal, std::int32_t periods, std::int32_t gradientType = 0,
                   double gradient = 0) {
    values.GradientType = gradientType;
    cv.PeriodicRate = rate;
    cv.InputPresentValue = balance;
    cv.InputPayment = withdrawal;
    cv.InputGradient = gradient;
    cv.InputPaymentPeriods = 1;
    cv.PeriodFactor = 1;
    cv.MaxTerm = 100;
    cv.DetailPeriods = periods;
  }
};

}  // namespace

TEST_F(PeriodicWithdrawals, TheDriverRunsThisBodyForPeriodicWithdrawals) {
  // The other tests call the body directly, so this is the one that ties the calculation's id to
  // it.
  EXPECT_EQ(details::ScheduleBodyOf(Calc::PeriodicWithdrawals), &schedules::PeriodicWithdrawals);
}

TEST_F(PeriodicWithdrawals, InterestEqualToTheWithdrawalGoesOnForEver) {
  // Interest of 1,000 x 0.05 = 50 matches the withdrawal, so the balance stays put in each row and
  // the closing row can state its figures for infinity.
  Withdrawals(0.05, 1000, 50, 102);
  Write(schedules::PeriodicWithdrawals);
  ASSERT_EQ(field.ListCount(), 103);
  EXPECT_EQ(RowText(1), "0 |  |  |  | 1,000.00");
  for (std::int32_t row = 2; row <= 101; ++row)
    EXPECT_EQ(RowText(row), std::to_string(row - 1) + " | -50.00 | 50.00 | 0.00 | 1,000.00");
  EXPECT_EQ(RowText(102), "... | ... | ... | ... | ...");
  EXPECT_EQ(RowText(103), "\u221E | -50.00 | 50.00 | 0.00 | 1,000.00");
  EXPECT_EQ(Date(103), "\u221E");
}

TEST_F(PeriodicWithdrawals, TheClosingRowTellsAGrowingFromAShrinkingBalance) {
  struct Case {
    double withdrawal;
    std::string last;
  };
  // Withdrawing 50.01 takes 0.01 from the balance in the first year, and after 100 years about
  // 973.90 is left: it will reach zero, but at an unknown period. Withdrawing 40 leaves 10 more in
  // the first year, so the balance grows without limit while the withdrawal stays the same.
  const Case cases[] = {
      {50.01, "? | ? | ? | ? | 0.00"},
      {40, "\u221E | -40.00 | \u221E | \u221E | \u221E"},
  };
  for (const Case& c : cases) {
    Withdrawals(0.05, 1000, c.withdrawal, 102);
    Write(schedules::PeriodicWithdrawals);
    EXPECT_EQ(RowText(102), "... | ... | ... | ... | ...") << c.withdrawal;
    EXPECT_EQ(RowText(103), c.last) << c.withdrawal;
  }
}

TEST_F(PeriodicWithdrawals, TheLastWithdrawalTakesWhatIsLeftWithItsInterest) {
  // A first withdrawal above B0 (1 + i): one period.
  Withdrawals(0.05, 100, 200, 1);
  Write(schedules::PeriodicWithdrawals);
  ASSERT_EQ(field.ListCount(), 2);
  // The 200 asked for is cut to the balance and its interest, 100 + 5. The fourth cell is the net
  // change of the balance, 5 - 105.
  EXPECT_EQ(RowText(2), "1 | -105.00 | 5.00 | -100.00 | 0.00");

  // 250 at no interest by 100: two whole withdrawals and 50.
  Withdrawals(0, 250, 100, 3);
  Write(schedules::PeriodicWithdrawals);
  EXPECT_EQ(RowText(4), "3 | -50.00 | 0.00 | -50.00 | 0.00");
  // The body leaves the final balance in cv, and it must be exactly zero, not merely shown as
  // 0.00.
  EXPECT_EQ(cv.DetailBalance, 0);
}

TEST_F(PeriodicWithdrawals, NoStartingBalanceGivesTheStartRowAlone) {
  // With nothing to withdraw the count is 0, so no payment, ellipsis or closing row follows the
  // start.
  Withdrawals(0.05, 0, 50, 0);
  Write(schedules::PeriodicWithdrawals);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(RowText(1), "0 |  |  |  | 0.00");
}

TEST_F(PeriodicWithdrawals, WithdrawalsChangeByAPercentageOrAnAmount) {
  // Without interest, and with a balance far above the withdrawals, nothing is cut short. Row 4
  // holds the third withdrawal, raised twice: 100, 110, 121.
  Withdrawals(0, 10000, 100, 3, 1, 10);
  Write(schedules::PeriodicWithdrawals);
  EXPECT_EQ(Cell(4, 2), "-121.00");
  // By an amount the steps are 100, 125, 150.
  Withdrawals(0, 10000, 100, 3, 2, 25);
  Write(schedules::PeriodicWithdrawals);
  EXPECT_EQ(Cell(4, 2), "-150.00");
}
