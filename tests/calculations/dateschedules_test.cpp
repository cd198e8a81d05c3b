// The Dates group's schedules, typed terms to typed rows. Independent figures:
// - the date series and its day counts, counted by hand under each convention's rule;
// - year fractions against the spreadsheet's YEARFRAC (basis 0 for 30/360 away from February's
//   end, 2 act/360, 3 act/365, 4 30E/360, 1 within one calendar year) and, across a leap year,
//   the ISDA 2006 Actual/Actual definition 4.16(b): 31/365 + 60/366 from 1 December 2007 to
//   1 March 2008;
// - whole periods and odd days counted back from the later date by hand;
// - the United States' public holidays of 2009 from the calendar: New Year's Day (Thursday),
//   the third Mondays of January and February, the last Monday of May, Independence Day kept on
//   Friday 3 July, the first Monday of September, the second of October, 11 November
//   (Wednesday), the fourth Thursday of November and Christmas (Friday).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "calculations/dateschedules.h"
#include "dates/bankholidays.h"
#include "dates/daynumbers.h"
#include "testpaths.h"

namespace dateschedules_test {

namespace C = calculations;
using C::CellKind;

std::int32_t Day(std::int32_t d, std::int32_t m, std::int32_t y) { return MDates::DaynumberFromDayMonthYear(d, m, y); }

TEST(DateSeriesSchedule, MonthlyFromTheEndOfJanuaryCountedFourWays) {
  struct Row {
    std::int32_t day, month;
    // Actual, 30/360, 30E/360, actuarial (a whole month is 30 days).
    double exact, d30360, d30e360, actuarial;
  };
  const Row rows[] = {{28, 2, 28, 28, 28, 30}, {31, 3, 31, 33, 32, 30}, {30, 4, 30, 30, 30, 30}};
  C::QuietRun run;
  const C::Schedule s = C::DateSeriesSchedule({Day(31, 1, 2009), 3, C::PeriodsPerYear::kMonthly, 0}, run);
  ASSERT_EQ(s.RowCount(), 4);
  EXPECT_EQ(s.Cell(0, 0), C::ScheduleCell::Date(Day(31, 1, 2009)));
  EXPECT_EQ(s.Row(0)->period, C::ScheduleCell::Count(0));
  for (std::int32_t k = 1; k <= 4; ++k) EXPECT_FALSE(s.Cell(0, k).written) << "the start has no days before it";
  for (std::int32_t i = 1; i <= 3; ++i) {
    const Row& r = rows[i - 1];
    EXPECT_EQ(s.Cell(i, 0), C::ScheduleCell::Date(Day(r.day, r.month, 2009))) << "period " << i;
    EXPECT_EQ(s.Row(i)->period, C::ScheduleCell::Count(i)) << "period " << i;
    const double expected[] = {r.exact, r.d30360, r.d30e360, r.actuarial};
    for (std::int32_t k = 0; k < 4; ++k) {
      EXPECT_EQ(s.Cell(i, k + 1).kind, CellKind::Count) << "period " << i << ", column " << k + 2;
      EXPECT_NEAR(s.Cell(i, k + 1).value, expected[k], 1e-9) << "period " << i << ", column " << k + 2;
    }
  }
  // Backward: the periods count up, the days stay positive.
  const C::Schedule back = C::DateSeriesSchedule({Day(15, 3, 2009), -2, C::PeriodsPerYear::kMonthly, 0}, run);
  ASSERT_EQ(back.RowCount(), 3);
  EXPECT_EQ(back.Cell(2, 0), C::ScheduleCell::Date(Day(15, 1, 2009)));
  EXPECT_EQ(back.Row(2)->period, C::ScheduleCell::Count(2));
  EXPECT_NEAR(back.Cell(1, 1).value, 28, 1e-9);
  EXPECT_NEAR(back.Cell(2, 1).value, 31, 1e-9);
}

TEST(YearFractionsSchedule, TheConventionsAgreeWithYearfracAndIsda) {
  struct Case {
    std::int32_t from, to;
    std::int32_t row;  // from 0
    const char* name;
    double fraction;
  };
  const std::int32_t jan15 = Day(15, 1, 2009), mar31 = Day(31, 3, 2009);
  const Case cases[] = {
      {jan15, mar31, 1, "act/act", 75.0 / 365},
      {jan15, mar31, 3, "act/365 F", 75.0 / 365},
      {jan15, mar31, 6, "act/360", 75.0 / 360},
      {jan15, mar31, 9, "30/360", 76.0 / 360},
      {jan15, mar31, 10, "30E/360", 75.0 / 360},
      {Day(1, 12, 2007), Day(1, 3, 2008), 1, "act/act", 31.0 / 365 + 60.0 / 366},
      {Day(1, 1, 2009), Day(1, 1, 2010), 27, "", 1},
      {Day(1, 1, 2009), Day(1, 1, 2010), 46, "", 365.0 / 360},
  };
  for (const Case& c : cases) {
    const C::Schedule s = C::YearFractionsSchedule({c.from, c.to});
    ASSERT_EQ(s.RowCount(), 47);
    if (*c.name != '\0') {
      EXPECT_EQ(s.TextOf(s.Cell(c.row, 0)), c.name) << "row " << c.row;
    }
    EXPECT_EQ(s.Cell(c.row, 1).kind, CellKind::Factor) << "row " << c.row;
    EXPECT_EQ(s.Cell(c.row, 1).decimals, 9) << "row " << c.row;
    EXPECT_NEAR(s.Cell(c.row, 1).value, c.fraction, 1e-12) << "row " << c.row << " " << c.name;
  }
  // Six groups, each opened by a caption and closed by an empty row.
  const C::Schedule s = C::YearFractionsSchedule({jan15, mar31});
  for (const std::int32_t caption : {0, 8, 15, 22, 33, 37}) {
    EXPECT_EQ(s.Cell(caption, 0).kind, CellKind::Text) << "row " << caption;
    EXPECT_FALSE(s.Cell(caption, 1).written) << "row " << caption;
  }
  for (const std::int32_t empty : {7, 14, 21, 32, 36}) EXPECT_FALSE(s.Cell(empty, 0).written) << "row " << empty;
}

TEST(PeriodsDaysSchedule, WholePeriodsAndOddDaysForEveryCompounding) {
  struct Expected {
    std::int32_t periods, days;
  };
  using P = C::PeriodsPerYear;
  const std::vector<C::CompoundingRow> rows = {{"Monthly", P::kMonthly},
                                               {"Yearly", P::kAnnually},
                                               {"Weekly", P::kWeekly},
                                               {"Daily", P::kDaily},
                                               {"Continuously", P::kContinuously}};
  // 15 January to 20 July 2009, 186 days: six months back from 20 July and 5 days; no whole
  // year; 26 weeks and 4 days; 186 days.
  const Expected expected[] = {{6, 5}, {0, 186}, {26, 4}, {186, 0}};
  const C::Schedule s = C::PeriodsDaysSchedule({Day(15, 1, 2009), Day(20, 7, 2009)}, rows);
  ASSERT_EQ(s.RowCount(), 5);
  for (std::int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(s.TextOf(s.Cell(k, 0)), rows[static_cast<std::size_t>(k)].first);
    EXPECT_EQ(s.Cell(k, 1), C::ScheduleCell::Count(expected[k].periods)) << rows[static_cast<std::size_t>(k)].first;
    EXPECT_EQ(s.Cell(k, 2), C::ScheduleCell::Count(expected[k].days)) << rows[static_cast<std::size_t>(k)].first;
  }
  EXPECT_EQ(s.TextOf(s.Cell(4, 1)), "-");
  EXPECT_EQ(s.TextOf(s.Cell(4, 2)), "-");
}

TEST(BankHolidaysSchedule, TheUnitedStatesIn2009OnWeekdays) {
  OTBankHolidays calendar(std::filesystem::path(CORVEX_RESOURCES_DIR) / "BankHolidays.plist");
  const C::Schedule s = C::BankHolidaysSchedule(C::BankHolidays(calendar, "US", 2009));
  struct Holiday {
    std::int32_t day, month;
    const char* name;
  };
  const Holiday holidays[] = {{1, 1, "New Year's Day"},
                              {19, 1, "Martin Luther King Day"},
                              {16, 2, "Presidents' Day"},
                              {25, 5, "Memorial Day"},
                              {3, 7, "Independence Day (observed)"},
                              {7, 9, "Labor Day"},
                              {12, 10, "Columbus Day"},
                              {11, 11, "Veterans Day"},
                              {26, 11, "Thanksgiving Day"},
                              {25, 12, "Christmas Day"}};
  ASSERT_EQ(s.RowCount(), 10);
  for (std::int32_t k = 0; k < 10; ++k) {
    const Holiday& h = holidays[k];
    EXPECT_EQ(s.Cell(k, 0), C::ScheduleCell::LongDate(Day(h.day, h.month, 2009))) << h.name;
    EXPECT_EQ(s.TextOf(s.Cell(k, 1)), h.name);
  }
  // Outside the calendar's years, and from an unreadable file: no holidays.
  EXPECT_EQ(C::BankHolidaysSchedule(C::BankHolidays(calendar, "US", 1900)).RowCount(), 0);
  OTBankHolidays unreadable(std::filesystem::path("/nonexistent/BankHolidays.plist"));
  EXPECT_EQ(C::BankHolidaysSchedule(C::BankHolidays(unreadable, "US", 2009)).RowCount(), 0);
  EXPECT_TRUE(C::BankHolidaysSchedule(C::BankHolidays(unreadable, "US", 2009)).RowsSet());
}

}  // namespace dateschedules_test
