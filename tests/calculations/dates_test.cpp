// The date calculations from day numbers to day numbers and counts, without a window. The day
// counts are checked against Python's calendar arithmetic (datetime.date differences) and the
// 30-day-month count worked by hand, 360 (y2 - y1) + 30 (m2 - m1) + (d2 - d1); the figures of
// the window's tests are among them.
#include <gtest/gtest.h>

#include <cstdint>

#include "calculations/dates.h"
#include "dates/daynumbers.h"

namespace {

std::int32_t DatesTestDay(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

struct DatesTestDate {
  std::int32_t day, month, year;
  std::int32_t Number() const { return DatesTestDay(day, month, year); }
};

}  // namespace

TEST(DateCalculationTerms, ExactAndApproximateDaysInEitherOrder) {
  struct Case {
    DatesTestDate start, end;
    std::int32_t exact, approximate;
  };
  const Case cases[] = {
      {{31, 1, 2009}, {1, 3, 2009}, 29, 30},      {{1, 3, 2009}, {31, 1, 2009}, 29, 30},
      {{31, 1, 2008}, {1, 3, 2008}, 30, 30},      {{31, 1, 2009}, {1, 2, 2009}, 1, 0},
      {{15, 3, 2007}, {10, 6, 2010}, 1183, 1165}, {{1, 3, 2007}, {29, 2, 2008}, 365, 358},
      {{1, 1, 1905}, {1, 1, 2105}, 73049, 72000},
  };
  for (const Case& c : cases) {
    const calculations::TimeResults r = calculations::Time({c.start.Number(), c.end.Number()});
    EXPECT_EQ(r.exactDays, c.exact) << c.start.Number() << " to " << c.end.Number();
    EXPECT_EQ(r.approximateDays, c.approximate) << c.start.Number() << " to " << c.end.Number();
  }
}

TEST(DateCalculationTerms, TheTermDateCountsDaysForwardAndBack) {
  struct Case {
    std::int32_t days;
    DatesTestDate expected;
  };
  const Case cases[] = {{-366, {29, 2, 2008}}, {366, {2, 3, 2010}}, {0, {1, 3, 2009}}, {-1, {28, 2, 2009}}};
  for (const Case& c : cases)
    EXPECT_EQ(calculations::TermDate({DatesTestDay(1, 3, 2009), c.days}).day, c.expected.Number()) << c.days;
}

TEST(DateCalculationTerms, TheEndOfADateSeriesFollowsItsDateRule) {
  struct Case {
    DatesTestDate start;
    std::int32_t periods, periodsPerYear, rule;
    DatesTestDate end;
    std::int32_t approximate, exact;
  };
  // 15 February 2009 is a Sunday, 28 February 2009 a Saturday, 1 March 2009 a Sunday.
  const Case cases[] = {
      // Weeks, fortnights and days follow no rule; no periods end on the start.
      {{15, 1, 2009}, 0, 26, 3, {15, 1, 2009}, 0, 0},
      {{15, 1, 2009}, 3, 52, 2, {5, 2, 2009}, 20, 21},
      {{15, 1, 2009}, 2, 26, 0, {12, 2, 2009}, 27, 28},
      {{15, 1, 2009}, 10, 365, 5, {25, 1, 2009}, 10, 10},
      {{15, 1, 2009}, 1, 12, 0, {15, 2, 2009}, 30, 31},
      {{15, 1, 2009}, 1, 12, 2, {13, 2, 2009}, 28, 29},
      {{15, 1, 2009}, 1, 12, 3, {16, 2, 2009}, 31, 32},
      // A month end stays one under the month-end rule; a day the month lacks is its last.
      {{28, 2, 2009}, 1, 12, 1, {31, 3, 2009}, 33, 31},
      {{28, 2, 2009}, 1, 12, 0, {28, 3, 2009}, 30, 28},
      {{31, 3, 2009}, -1, 12, 0, {28, 2, 2009}, 33, 31},
      // The modified rules stay within the month.
      {{31, 1, 2009}, 1, 12, 3, {2, 3, 2009}, 31, 30},
      {{31, 1, 2009}, 1, 12, 5, {27, 2, 2009}, 26, 27},
      {{1, 1, 2009}, 2, 12, 2, {27, 2, 2009}, 56, 57},
      {{1, 1, 2009}, 2, 12, 4, {2, 3, 2009}, 61, 60},
      // A year of quarters, and half months of 15 days.
      {{15, 1, 2009}, 4, 4, 0, {15, 1, 2010}, 360, 365},
      {{15, 1, 2009}, 1, 24, 0, {30, 1, 2009}, 15, 15},
  };
  for (const Case& c : cases) {
    const calculations::DateSeriesResults r =
        calculations::DateSeries({c.start.Number(), c.periods, calculations::PeriodsPerYear{c.periodsPerYear}, c.rule});
    EXPECT_EQ(r.endDay, c.end.Number()) << c.periods << " of code " << c.periodsPerYear << " rule " << c.rule;
    EXPECT_EQ(r.approximateDays, c.approximate) << c.periods << " of code " << c.periodsPerYear << " rule " << c.rule;
    EXPECT_EQ(r.exactDays, c.exact) << c.periods << " of code " << c.periodsPerYear << " rule " << c.rule;
  }
}

TEST(DateCalculationTerms, LeapDaysAndWholeLeapYears) {
  struct Case {
    DatesTestDate start, end;
    std::int32_t leapDays, leapYears;
  };
  const Case cases[] = {
      {{1, 2, 2008}, {1, 3, 2008}, 1, 0},
      {{31, 12, 2007}, {1, 1, 2009}, 1, 1},
      {{1, 3, 2008}, {29, 2, 2012}, 1, 0},
      {{31, 12, 2007}, {1, 1, 2013}, 2, 2},
      {{1, 1, 2001}, {1, 1, 2003}, 0, 0},
      {{1, 1, 2009}, {1, 1, 2008}, 1, 1},
      // 2100 is no leap year.
      {{31, 12, 2095}, {1, 1, 2105}, 2, 2},
      {{31, 12, 2099}, {1, 1, 2101}, 0, 0},
  };
  for (const Case& c : cases) {
    const calculations::YearFractionResults r = calculations::YearFraction({c.start.Number(), c.end.Number()});
    EXPECT_EQ(r.leapDays, c.leapDays) << c.start.Number() << " to " << c.end.Number();
    EXPECT_EQ(r.leapYears, c.leapYears) << c.start.Number() << " to " << c.end.Number();
  }
}

TEST(DateCalculationTerms, WholePeriodsAndStubDaysOfTheActuarialCount) {
  struct Case {
    DatesTestDate start, end;
    std::int32_t code;
    calculations::ActuarialCount expected;
  };
  // From 15 January to 20 March 2009: months back from 20 March to 20 January, then 5 days;
  // 64 days are 9 weeks and 1 day.
  const Case cases[] = {
      {{15, 1, 2009}, {20, 3, 2009}, 12, {2, 5, false, true}},
      {{20, 3, 2009}, {15, 1, 2009}, 12, {2, 5, false, true}},
      {{15, 1, 2009}, {20, 3, 2009}, 52, {9, 1, false, true}},
      {{15, 1, 2009}, {20, 3, 2009}, 365, {64, 0, false, true}},
      {{15, 1, 2009}, {20, 3, 2009}, 1, {0, 64, false, true}},
      // A stub of 365 days under annual compounding is one more whole year.
      {{1, 3, 2007}, {29, 2, 2008}, 1, {1, 0, false, true}},
      // Continuously every day is a period, and the window shows no counts.
      {{15, 1, 2009}, {20, 3, 2009}, 999, {64, 0, true, true}},
      // A code the count refuses counts nothing.
      {{15, 1, 2009}, {20, 3, 2009}, 360, {0, 0, false, false}},
      {{15, 1, 2009}, {20, 3, 2009}, 0, {0, 0, false, false}},
  };
  for (const Case& c : cases) {
    const calculations::ActuarialCount r =
        calculations::PeriodsDays({{c.start.Number(), c.end.Number()}, calculations::PeriodsPerYear{c.code}});
    EXPECT_EQ(r.fullPeriods, c.expected.fullPeriods) << "code " << c.code;
    EXPECT_EQ(r.stubDays, c.expected.stubDays) << "code " << c.code;
    EXPECT_EQ(r.continuous, c.expected.continuous) << "code " << c.code;
    EXPECT_EQ(r.counted, c.expected.counted) << "code " << c.code;
  }
}
