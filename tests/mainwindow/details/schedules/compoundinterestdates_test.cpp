// Compound interest between dates: one row for a fixed rate, one per rate-table period touched
// for a variable rate.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dates/datestepping.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"
#include "tables/maintable.h"

namespace {
struct CompoundInterestDates : ::testing::Test, ScheduleBench {
  static std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
    return MDates::DaynumberFromDayMonthYear(day, month, year);
  }
  // Quarterly periods from 1 January 2009: `periods` periods, 2 % plus 0.1 % per period.
  void QuarterlyTable(std::int32_t periods) {
    window.rateTable.startDay = {0};
    window.rateTable.rate = {0};
    for (std::int32_t k = 0; k <= periods; ++k) {
      window.rateTable.startDay.push_back(MDates::AdjustDate(Day(1, 1, 2009), 4, k, 0));
      window.rateTable.rate.push_back(2 + 0.1 * k);
    }
  }
  // The interval from `first` to `last` over periods start to end, each period's days and an
  // interest of 10 per period.
  void Interval(std::int32_t first, std::int32_t last, std::int32_t start, std::int32_t end) {
    values.FixedVariableInterest = 1;
    window.dateDays[0] = first;
    window.dateDays[1] = last;
    cv.StartIndex = start;
    cv.EndIndex = end;
    cv.PeriodicDays.assign(static_cast<std::size_t>(end + 1), 0);
    cv.PeriodicInterestAmount.assign(static_cast<std::size_t>(end + 1), 0);
    for (std::int32_t k = start; k <= end; ++k) {
      cv.PeriodicDays[static_cast<std::size_t>(k)] = 90 + k;
      cv.PeriodicInterestAmount[static_cast<std::size_t>(k)] = 10;
    }
    cv.Interest = 10 * (end - start + 1);
  }
};
}  // namespace

TEST_F(CompoundInterestDates, AFixedRateGivesOneRow) {
  values.FixedVariableInterest = 0;
  window.dateDays[0] = Day(10, 3, 2009);
  window.dateDays[1] = Day(20, 8, 2012);
  cv.Days = 1259;
  cv.InputRate = 0.05;
  cv.Interest = 1876.543;
  MGlobalsAndConstants::gPercentageRounding = 2;
  Write(schedules::CompoundInterestDates);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Cell(1, 1), DateText(10, 3, 2009));
  EXPECT_EQ(Cell(1, 2), DateText(20, 8, 2012));
  EXPECT_EQ(Cell(1, 3), "1,259");
  EXPECT_EQ(Cell(1, 4), "5.00");
  EXPECT_EQ(Cell(1, 5), "1,876.54");
}

TEST_F(CompoundInterestDates, AVariableRateSplitsTheIntervalAtThePeriodStarts) {
  QuarterlyTable(8);
  Interval(Day(10, 3, 2009), Day(20, 8, 2009), 1, 3);
  cv.InputAddRate = 0.005;
  MGlobalsAndConstants::gPercentageRounding = 1;
  Write(schedules::CompoundInterestDates);
  ASSERT_EQ(field.ListCount(), 3);
  EXPECT_EQ(Cell(1, 1), DateText(10, 3, 2009));
  EXPECT_EQ(Cell(1, 2), DateText(31, 3, 2009));
  EXPECT_EQ(Cell(2, 1), DateText(1, 4, 2009));
  EXPECT_EQ(Cell(2, 2), DateText(30, 6, 2009));
  EXPECT_EQ(Cell(3, 1), DateText(1, 7, 2009));
  EXPECT_EQ(Cell(3, 2), DateText(20, 8, 2009));
  EXPECT_EQ(Cell(2, 3), "92");
  EXPECT_EQ(Cell(1, 4), "2.5");  // 2 % in the table and 0.5 % added
  double interest = 0;
  for (std::int32_t row = 1; row <= 3; ++row) interest += Value(row, 5);
  EXPECT_NEAR(interest, cv.Interest, 1e-9);
}

TEST_F(CompoundInterestDates, AnIntervalInsideOnePeriodShowsTheWholeInterest) {
  QuarterlyTable(4);
  Interval(Day(10, 4, 2009), Day(20, 5, 2009), 2, 2);
  cv.Interest = 12.34;
  Write(schedules::CompoundInterestDates);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Cell(1, 1), DateText(10, 4, 2009));
  EXPECT_EQ(Cell(1, 2), DateText(20, 5, 2009));
  EXPECT_EQ(Cell(1, 5), "12.34");
}

TEST_F(CompoundInterestDates, ATableWithoutPeriodsLeavesTheListAlone) {
  field.AddRows(2);
  window.rateTable.startDay = {0, Day(1, 1, 2009)};
  window.rateTable.rate = {0, 3};
  Interval(Day(10, 4, 2009), Day(20, 5, 2009), 1, 1);
  Write(schedules::CompoundInterestDates);
  EXPECT_EQ(field.ListCount(), 2);
  EXPECT_EQ(seam.setups, 0);
}

TEST_F(CompoundInterestDates, FiftyRowsOrMoreShowTheProgressBar) {
  QuarterlyTable(60);
  Interval(Day(10, 3, 2009), Day(20, 8, 2021), 1, 51);
  Write(schedules::CompoundInterestDates);
  ASSERT_EQ(field.ListCount(), 51);
  EXPECT_EQ(progress.Maximum(), 50);
  EXPECT_EQ(progress.Value(), 50);
  EXPECT_FALSE(progress.Visible());
}
