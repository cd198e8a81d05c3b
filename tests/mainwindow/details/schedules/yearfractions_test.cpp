// The year-fraction table: every day count and the actuarial count of every frequency.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "calculations/dateschedules.h"
#include "mainwindow/details/schedulebench.h"

namespace {
// Builds the year-fraction table for a pair of dates and checks its layout and selected fractions.
// Span wraps the two day numbers in a job that ignores the schedule's start and run, since the
// table depends on the dates alone, and WriteJob puts the result into the field that Cell reads.
// The tests address rows by fixed number, so inserting or reordering a day count shifts the
// expectations after it.
struct YearFractions : ::testing::Test, ScheduleBench {
  void Span(std::int32_t start, std::int32_t end) {
    const calculations::DateSpan span{start, end};
    WriteJob([span](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
      return calculations::YearFractionsSchedule(span);
    });
  }
};
}  // namespace

TEST_F(YearFractions, FortySevenRowsInSixCaptionedGroups) {
  Span(MDates::DaynumberFromDayMonthYear(1, 1, 2009), MDates::DaynumberFromDayMonthYear(1, 1, 2010));
  ASSERT_EQ(field.ListCount(), 47);
  // Blank rows separate the groups, and the row after a blank is the next group's caption. A
  // caption has text in column 1 only; the remaining 36 rows have both a name and a fraction.
  const std::set<std::int32_t> empty = {8, 15, 22, 33, 37};
  const std::set<std::int32_t> captions = {1, 9, 16, 23, 34, 38};
  for (std::int32_t row = 1; row <= 47; ++row) {
    if (empty.count(row)) {
      EXPECT_EQ(Cell(row, 1), "") << "row " << row;
    } else {
      EXPECT_NE(Cell(row, 1), "") << "row " << row;
    }
    if (empty.count(row) || captions.count(row)) {
      EXPECT_EQ(Cell(row, 2), "") << "row " << row;
    } else {
      EXPECT_NE(Cell(row, 2), "") << "row " << row;
    }
  }
  EXPECT_EQ(Cell(1, 1), "Actual number of days");
  EXPECT_EQ(Cell(38, 1), "Actuarial, 360 day year");
  EXPECT_EQ(Cell(2, 1), "act/act");
  EXPECT_EQ(Cell(2, 2), "1.000000000");
  // 2009 has 365 days, and 365 / 360 = 1.013888889.
  EXPECT_EQ(Cell(7, 2), "1.013888889");
  EXPECT_EQ(Cell(45, 1), "biweekly");
  // Over exactly one year whole bimonthly periods agree with the monthly ones.
  EXPECT_EQ(Cell(27, 2), Cell(28, 2));
  EXPECT_EQ(Cell(42, 2), Cell(43, 2));
  EXPECT_EQ(Cell(32, 2), "1.000000000");
  EXPECT_EQ(Cell(47, 2), "1.013888889");
}

TEST_F(YearFractions, OneMonthIsNoWholeBimonthlyPeriod) {
  Span(MDates::DaynumberFromDayMonthYear(1, 1, 2009), MDates::DaynumberFromDayMonthYear(1, 2, 2009));
  // The rows that agree over a full year differ here, because a single month leaves a two-month
  // period incomplete.
  EXPECT_NE(Cell(27, 2), Cell(28, 2));
  EXPECT_NE(Cell(42, 2), Cell(43, 2));
  // January counts as 30 days here: 30 / 360 = 0.083333333, where its actual 31 days would give
  // 0.086111111.
  EXPECT_EQ(Cell(10, 2), "0.083333333") << "30 / 360";
}
