// The time-value schedules as the window shows them after the inputs are typed and the details
// opened: the rows follow the results the buttons show, and the marks of the open-ended
// schedules ("...", "∞", "?", "> ") read as they always have.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"

namespace timevaluewindowschedulestest {

namespace {

const std::string kInfinity = "\u221E";
constexpr std::int32_t kYears = 0;
constexpr std::int32_t kPercentageChange = 1;

struct TimeValueWindowSchedules : ::testing::Test, WholeWindow {
  void Frequencies(std::int32_t perYear) {
    Pick(w().PopupPeriods(0), perYear);
    Pick(w().PopupPeriods(1), perYear);
  }
  // The text of a result without its unit: what a cell of the same amount shows.
  std::string Figure(int k) {
    const std::string& text = Result(k);
    return text.substr(0, text.find(' '));
  }
};

}  // namespace

// 100 a month at 12 % for two years: the last row's future and present values are the results,
// the spreadsheet's FV(1 %, 24, -100) = 2,697.35 and PV(1 %, 24, -100) = 2,124.34.
TEST_F(TimeValueWindowSchedules, ThePeriodicPaymentsCloseOnTheResults) {
  Choose(Calc::PeriodicPayments);
  Pick(w().PopupDuration, kYears);
  Type(0, "12");
  Frequencies(12);
  Type(3, "2");
  Type(4, "100");
  ShowDetails();
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(3, 2), "1,200.00");
  EXPECT_EQ(Cell(3, 3), "2,400.00");
  EXPECT_EQ(Cell(3, 4), "2,697.35");
  EXPECT_EQ(Cell(3, 5), "2,124.34");
  EXPECT_EQ(Cell(3, 4), Figure(1));
  EXPECT_EQ(Cell(3, 5), Figure(0));
}

// Payments of 100 growing by 2 % a year at 5 %: the closing row shows the present value of the
// results, the textbook growing perpetuity's 100 / (5 % - 2 %) = 3,333.33; growing by 5 %, the
// results and the closing row show "∞".
TEST_F(TimeValueWindowSchedules, ThePerpetuitysClosingRowFollowsItsResult) {
  Choose(Calc::Perpetuity);
  Pick(w().PopupGradient, kPercentageChange);
  Type(0, "5");
  Frequencies(1);
  Type(3, "1");
  Type(4, "100");
  Type(5, "2");
  ShowDetails();
  ASSERT_EQ(Rows(), 53);
  EXPECT_EQ(Cell(52, 5), "...");
  EXPECT_EQ(Cell(53, 1), kInfinity);
  EXPECT_EQ(Cell(53, 4), kInfinity);
  EXPECT_EQ(Cell(53, 5), "3,333.33");
  EXPECT_EQ(Cell(53, 5), Figure(0));
  ShowDetails(false);
  Type(5, "5");
  ShowDetails();
  EXPECT_NE(Result(0).find(kInfinity), std::string::npos) << Result(0);
  EXPECT_EQ(Cell(53, 5), kInfinity);
}

// 1 a month toward 100,000,000 at 12 %: out of reach within 1,200 months.
TEST_F(TimeValueWindowSchedules, ASavingsGoalOutOfReachClosesOnTheGoal) {
  Choose(Calc::SavingsGoal);
  Type(0, "12");
  Frequencies(12);
  Type(3, "0");
  Type(4, "1");
  Type(5, "100,000,000");
  ShowDetails();
  ASSERT_EQ(Rows(), 1203);
  EXPECT_EQ(Cell(1202, 2), "...");
  EXPECT_EQ(Cell(1203, 1), "?");
  EXPECT_EQ(Cell(1203, 3), "?");
  EXPECT_EQ(Cell(1203, 4), "?");
  EXPECT_EQ(Cell(1203, 5), "> 100,000,000.00");
}

}  // namespace timevaluewindowschedulestest
