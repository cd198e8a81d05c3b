// Compound interest between dates: one row for a fixed rate, one per rate-table period touched
// for a variable rate.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calculations/interestschedules.h"
#include "dates/datestepping.h"
#include "mainwindow/details/schedulebench.h"

namespace {
namespace C = calculations;

// QuarterlyTable fills the rate table, Interval picks the periods touched and gives them days and
// interest, and Write hands copies of it all to the schedule.
struct CompoundInterestDates : ::testing::Test, ScheduleBench {
  C::CompoundInterestTerms terms;
  C::CompoundInterestResults results;
  C::RateTablePieces pieces;

  static std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
    return MDates::DaynumberFromDayMonthYear(day, month, year);
  }
  // Quarterly periods from 1 January 2009: `periods` periods, 2 % plus 0.1 % per period.
  void QuarterlyTable(std::int32_t periods) {
    // Slot 0 is a filler, so periods are numbered from 1. Period 1 starts on 1 January 2009,
    // period 2 on 1 April.
    pieces.startDays = {0};
    pieces.ratesPercent = {0};
    // Runs one step past the count, so the last period asked for also has a following start that
    // bounds it.
    for (std::int32_t k = 0; k <= periods; ++k) {
      pieces.startDays.push_back(MDates::AdjustDate(Day(1, 1, 2009), 4, k, 0));
      pieces.ratesPercent.push_back(2 + 0.1 * k);
    }
  }
  // The interval from `first` to `last` over periods start to end, each period's days and an
  // interest of 10 per period.
  void Interval(std::int32_t first, std::int32_t last, std::int32_t start, std::int32_t end) {
    terms.dates.span = {first, last};
    terms.dates.decimals = 2;
    pieces.startIndex = start;
    pieces.endIndex = end;
    // Sized to make index end valid. Slots below start stay 0 and belong to periods outside the
    // interval.
    pieces.days.assign(static_cast<std::size_t>(end + 1), 0);
    pieces.interest.assign(static_cast<std::size_t>(end + 1), 0);
    for (std::int32_t k = start; k <= end; ++k) {
      // Made-up day counts: period 2 gets 92 although April to June has 91 days, so a test can
      // tell that the schedule shows the days it is given.
      pieces.days[static_cast<std::size_t>(k)] = 90 + k;
      pieces.interest[static_cast<std::size_t>(k)] = 10;
    }
    results.interest = 10 * (end - start + 1);
  }
  // The schedule over the table (or at the fixed rate of `terms`).
  void Write(bool overTable = true) {
    // Works on a copy so that the pieces are attached only for a run over the table. Without them
    // the schedule uses the fixed rate. This Write hides the bench's own within the fixture.
    C::CompoundInterestResults r = results;
    if (overTable) r.pieces = pieces;
    // The job captures its terms and results by value and so does not depend on this function's
    // locals.
    WriteJob([t = terms, r](const C::ScheduleStart&, C::ScheduleRun& run) {
      return C::CompoundInterestDatesSchedule(t, r, run);
    });
  }
};
}  // namespace

TEST_F(CompoundInterestDates, AFixedRateGivesOneRow) {
  terms.dates.span = {Day(10, 3, 2009), Day(20, 8, 2012)};
  terms.dates.rate = 0.05;
  terms.dates.decimals = 2;
  results.interestDays = 1259;
  results.interest = 1876.543;
  MGlobalsAndConstants::gPercentageRounding = 2;
  Write(false);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Cell(1, 1), DateText(10, 3, 2009));
  EXPECT_EQ(Cell(1, 2), DateText(20, 8, 2012));
  EXPECT_EQ(Cell(1, 3), "1,259");
  // The rate is held as a fraction, 0.05, and shown in percent with the decimals of
  // gPercentageRounding.
  EXPECT_EQ(Cell(1, 4), "5.00");
  EXPECT_EQ(Cell(1, 5), "1,876.54");
}

TEST_F(CompoundInterestDates, AVariableRateSplitsTheIntervalAtThePeriodStarts) {
  QuarterlyTable(8);
  Interval(Day(10, 3, 2009), Day(20, 8, 2009), 1, 3);
  // Here the fixed rate is an addition to the table's. It is a fraction while the table holds
  // percentages, so 0.005 adds 0.5.
  terms.dates.rate = 0.005;
  MGlobalsAndConstants::gPercentageRounding = 1;
  Write();
  ASSERT_EQ(field.ListCount(), 3);
  EXPECT_EQ(Cell(1, 1), DateText(10, 3, 2009));
  // A row ends the day before the next period starts, so neighbouring rows share no day.
  EXPECT_EQ(Cell(1, 2), DateText(31, 3, 2009));
  EXPECT_EQ(Cell(2, 1), DateText(1, 4, 2009));
  EXPECT_EQ(Cell(2, 2), DateText(30, 6, 2009));
  EXPECT_EQ(Cell(3, 1), DateText(1, 7, 2009));
  EXPECT_EQ(Cell(3, 2), DateText(20, 8, 2009));
  EXPECT_EQ(Cell(2, 3), "92");
  EXPECT_EQ(Cell(1, 4), "2.5");  // 2 % in the table and 0.5 % added
  double interest = 0;
  for (std::int32_t row = 1; row <= 3; ++row) interest += Value(row, 5);
  EXPECT_NEAR(interest, results.interest, 1e-9);
}

TEST_F(CompoundInterestDates, AnIntervalInsideOnePeriodShowsTheWholeInterest) {
  QuarterlyTable(4);
  Interval(Day(10, 4, 2009), Day(20, 5, 2009), 2, 2);
  // Differs from the 10 that Interval gave the period, which shows that a single row takes the
  // total interest.
  results.interest = 12.34;
  Write();
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Cell(1, 1), DateText(10, 4, 2009));
  EXPECT_EQ(Cell(1, 2), DateText(20, 5, 2009));
  EXPECT_EQ(Cell(1, 5), "12.34");
}

TEST_F(CompoundInterestDates, ATableWithoutPeriodsLeavesTheListAlone) {
  // Two rows put in beforehand reveal whether the schedule clears or refills the list.
  field.AddRows(2);
  pieces.startDays = {0, Day(1, 1, 2009)};
  pieces.ratesPercent = {0, 3};
  Interval(Day(10, 4, 2009), Day(20, 5, 2009), 1, 1);
  Write();
  EXPECT_EQ(field.ListCount(), 2);
  EXPECT_EQ(seam.setups, 0);
}

TEST_F(CompoundInterestDates, FiftyRowsOrMoreShowTheProgressBar) {
  QuarterlyTable(60);
  // Period 51 starts 50 quarters after the first, on 1 July 2021, so the last day falls inside it.
  // The bar's maximum is one less than the 51 rows.
  Interval(Day(10, 3, 2009), Day(20, 8, 2021), 1, 51);
  Write();
  ASSERT_EQ(field.ListCount(), 51);
  EXPECT_EQ(progress.Maximum(), 50);
  EXPECT_EQ(progress.Value(), 50);
  EXPECT_FALSE(progress.Visible());
}
