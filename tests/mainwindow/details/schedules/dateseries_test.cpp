// The date series, the periods-and-days table and the bank holidays.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calculations/dateschedules.h"
#include "dates/bankholidays.h"
#include "dates/datetexts.h"
#include "mainwindow/details/schedulebench.h"
#include "widgets/bundledbankholidays.h"

namespace {
// Runs three calculation schedules on the shared bench and checks the text of the resulting cells:
// dates stepped from a start, whole periods and leftover days between two dates, and bank holidays
// by country and year. The fixture keeps the terms of a date series in `series`, which has to be
// filled before WriteSeries copies it into a job. The holiday helper builds its list first and
// hands the job that list. A further write in the same test replaces the rows of the one before,
// which several tests rely on.
constexpr std::int32_t kExactDays = 2;
constexpr std::int32_t k30360Days = 3;
constexpr std::int32_t k30E360Days = 4;
constexpr std::int32_t kActuarialDays = 5;

namespace C = calculations;

struct DateTables : ::testing::Test, ScheduleBench {
  C::DateSeriesTerms series;
  // Leaves `dateRule` alone, so a test sets that separately. A negative `periods` steps back in
  // time, and 0 leaves just the start date.
  void Series(std::int32_t day, std::int32_t month, std::int32_t year, std::int32_t ppy, std::int32_t periods) {
    series.startDay = MDates::DaynumberFromDayMonthYear(day, month, year);
    series.periodsPerYear = C::PeriodsPerYear{ppy};
    series.periods = periods;
  }
  void WriteSeries() {
    // The job takes its own copy of the terms, so changing `series` afterwards does not alter a
    // job already made.
    WriteJob([t = series](const C::ScheduleStart&, C::ScheduleRun& run) { return C::DateSeriesSchedule(t, run); });
  }
  // The holidays of `country` and `year` from `calendar`, as the calculation hands them over.
  void WriteHolidays(OTBankHolidays& calendar, const std::string& country, std::int32_t year) {
    // The list is made while the lambda is being created, before the job runs, so the job itself
    // does not use `calendar`.
    WriteJob([list = C::BankHolidays(calendar, country, year)](const C::ScheduleStart&, C::ScheduleRun&) {
      return C::BankHolidaysSchedule(list);
    });
  }
};
}  // namespace

TEST_F(DateTables, AMonthlySeriesFromTheLastOfJanuaryIsSteppedFromTheStart) {
  Series(31, 1, 2009, 12, 3);
  series.dateRule = 0;
  WriteSeries();
  // Three periods give four rows, because row 1 is the start date.
  ASSERT_EQ(field.ListCount(), 4);
  EXPECT_EQ(Date(1), DateText(31, 1, 2009));
  EXPECT_EQ(Date(2), DateText(28, 2, 2009));
  // Stepping from the February row would give 28 March; counting two months from the start brings
  // back the 31st.
  EXPECT_EQ(Date(3), DateText(31, 3, 2009));
  EXPECT_EQ(Date(4), DateText(30, 4, 2009));
  EXPECT_EQ(Period(4), "3");
  // The start row has no earlier row to count days from, so its day columns stay blank.
  for (std::int32_t column = 2; column <= 5; ++column) EXPECT_EQ(Cell(1, column), "");
  EXPECT_EQ(seam.shows, 0);
}

TEST_F(DateTables, ABackwardSeriesCountsPeriodsUpAndDaysPositive) {
  Series(15, 3, 2009, 12, -3);
  WriteSeries();
  ASSERT_EQ(field.ListCount(), 4);
  EXPECT_EQ(Date(2), DateText(15, 2, 2009));
  EXPECT_EQ(Date(4), DateText(15, 12, 2008));
  EXPECT_EQ(Period(2), "1");
  EXPECT_EQ(Period(4), "3");
  // Days are counted between neighbouring rows, not from the start: 15 February to 15 March is 28
  // days, and 15 January to 15 February is 31.
  EXPECT_EQ(Cell(2, kExactDays), "28");
  EXPECT_EQ(Cell(3, kExactDays), "31");
  EXPECT_EQ(Cell(3, k30360Days), "30");
}

TEST_F(DateTables, FromFifteenJanuaryToFifteenFebruaryCountsFourWays) {
  Series(15, 1, 2009, 12, 1);
  WriteSeries();
  EXPECT_EQ(Cell(2, kExactDays), "31");
  EXPECT_EQ(Cell(2, k30360Days), "30");
  EXPECT_EQ(Cell(2, k30E360Days), "30");
  EXPECT_EQ(Cell(2, kActuarialDays), "30");
  Series(15, 1, 2009, 12, 0);
  WriteSeries();
  EXPECT_EQ(field.ListCount(), 1);
}

TEST_F(DateTables, PeriodsAndDaysForEveryFrequencyOfThePopUp) {
  const std::int32_t start = MDates::DaynumberFromDayMonthYear(1, 3, 2009);
  // Ten days, 1 to 11 March: one week and 3 days, no full two weeks and 10 days, or ten single
  // days and none left over.
  const C::DateSpan span{start, start + 10};
  using P = C::PeriodsPerYear;
  const std::vector<C::CompoundingRow> rows = {
      {"weekly", P::kWeekly}, {"biweekly", P::kBiweekly}, {"daily", P::kDaily}, {"continuously", P::kContinuously}};
  WriteJob([span, rows](const C::ScheduleStart&, C::ScheduleRun&) { return C::PeriodsDaysSchedule(span, rows); });
  ASSERT_EQ(field.ListCount(), 4);
  // Continuous compounding has no period to count, so both columns hold a dash instead of a
  // number.
  EXPECT_EQ(Cell(4, 2), "-");
  EXPECT_EQ(Cell(4, 3), "-");
  EXPECT_EQ(Cell(1, 1), "weekly");
  EXPECT_EQ(Cell(1, 2), "1");
  EXPECT_EQ(Cell(1, 3), "3");
  EXPECT_EQ(Cell(2, 2), "0");
  EXPECT_EQ(Cell(2, 3), "10");
  EXPECT_EQ(Cell(3, 2), "10");
  EXPECT_EQ(Cell(3, 3), "0");
}

// The United States' federal holidays of 2009 as the Office of Personnel Management published
// them: Independence Day, a Saturday, is observed on Friday 3 July.
TEST_F(DateTables, BankHolidaysOnWeekdaysWithLongDates) {
  struct Holiday {
    std::int32_t day, month;
    const char* name;
  };
  const Holiday us2009[] = {
      {1, 1, "New Year's Day"},
      {19, 1, "Martin Luther King Day"},
      {16, 2, "Presidents' Day"},
      {25, 5, "Memorial Day"},
      {3, 7, "Independence Day (observed)"},
      {7, 9, "Labor Day"},
      {12, 10, "Columbus Day"},
      {11, 11, "Veterans Day"},
      {26, 11, "Thanksgiving Day"},
      {25, 12, "Christmas Day"},
  };
  const std::unique_ptr<OTBankHolidays> calendar = BundledBankHolidays();
  WriteHolidays(*calendar, "US", 2009);
  // Has to stop the test on a mismatch, since the loop indexes the ten expected holidays by row.
  ASSERT_EQ(field.ListCount(), 10);
  for (std::int32_t row = 1; row <= field.ListCount(); ++row) {
    const Holiday& h = us2009[row - 1];
    const std::int32_t day = MDates::DaynumberFromDayMonthYear(h.day, h.month, 2009);
    EXPECT_EQ(Cell(row, 1), MDates::LongDateFromDaynumber(day)) << h.name;
    EXPECT_NE(Cell(row, 1), MDates::DaynumberToDateString(day)) << "a long date, " << h.name;
    EXPECT_EQ(Cell(row, 2), h.name) << "row " << row;
  }
  // A year the holiday rules do not cover gives an empty table.
  WriteHolidays(*calendar, "US", 1900);
  EXPECT_EQ(field.ListCount(), 0);
}

TEST_F(DateTables, AnUnreadableHolidayFileGivesAnEmptyTableNotThePreviousHolidays) {
  // The temporary calendar lives until the end of this statement, which covers the whole call.
  WriteHolidays(*BundledBankHolidays(), "US", 2009);
  // Makes sure there are rows to lose, or the empty table below would prove nothing.
  ASSERT_GT(field.ListCount(), 5);
  OTBankHolidays unreadable(std::filesystem::path("/nonexistent/BankHolidays.plist"));
  WriteHolidays(unreadable, "US", 2009);
  EXPECT_EQ(field.ListCount(), 0);
}
