// Day numbers and calendar arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dates/dateglobals.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"

using namespace MDates;

namespace {
// Checks the conversion between calendar dates and day numbers, and the month, year and interval
// arithmetic built on it, against results written out in tables. Dates are listed as day, month
// and year, D turns them into day numbers, and DateOf turns day numbers into Date values. The
// interval functions are called in both argument orders and must agree. The today value and its
// reader are process-wide, so the test that changes them puts the old value back and removes its
// reader.
std::int32_t D(int day, int month, int year) { return DaynumberFromDayMonthYear(day, month, year); }

// The two-argument Daynumber writes the day into d; the one-argument form used further down reads
// it.
Date DateOf(std::int32_t daynumber) {
  Date d(0.0);
  Daynumber(d, daynumber);
  return d;
}

struct Ymd {
  int day, month, year;
};
}  // namespace

// Day 0 is 1 January 1904, and earlier dates are negative. 1904 is a leap year, so 1 January 1905
// is 366; 1900 is not, so 1 January 1900 is 4 * 365 = 1460 days before the start.
TEST(Daynumbers, FixedPointsOfTheCount) {
  const struct {
    Ymd date;
    std::int32_t expected;
  } cases[] = {
      {{1, 1, 1904}, 0},     {{2, 1, 1904}, 1},        {{29, 2, 1904}, 59},  {{1, 1, 1905}, 366},
      {{1, 1, 2000}, 35064}, {{31, 12, 2200}, 108477}, {{31, 12, 1903}, -1}, {{1, 1, 1900}, -1460},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(D(c.date.day, c.date.month, c.date.year), c.expected)
        << c.date.day << "." << c.date.month << "." << c.date.year;
    // Starts from the expected number, not from D's result, so matching errors in the two
    // directions can't cancel out.
    const Date d = DateOf(c.expected);
    EXPECT_EQ(d.Year(), c.date.year) << "day " << c.expected;
    EXPECT_EQ(d.Month(), c.date.month) << "day " << c.expected;
    EXPECT_EQ(d.Day(), c.date.day) << "day " << c.expected;
  }
  EXPECT_EQ(YearFromDaynumber(108477), 2200);
}

TEST(Daynumbers, DoNotDependOnToday) {
  platform::FakeServices fakes;
  for (auto now : {platform::LocalDateTime{1999, 12, 31, 23, 59, 59}, platform::LocalDateTime{2150, 2, 28, 0, 0, 1}}) {
    fakes.clock.now = now;
    EXPECT_EQ(D(1, 1, 2000), 35064);
    EXPECT_EQ(D(31, 12, 2200), 108477);
  }
}

TEST(Daynumbers, DateValueReadsTheDayAndDropsTheTimeOfDay) {
  Date d(0.0);
  Daynumber(d, 35064);
  // The product is 3,029,529,600, past the 32-bit range; 86400.0 keeps the multiplication in
  // double.
  EXPECT_EQ(d.TotalSeconds(), 35064 * 86400.0);
  // The last whole second of the day: rounding to the nearest day would give 35065.
  d.SetTotalSeconds(35064 * 86400.0 + 86399.0);
  EXPECT_EQ(Daynumber(d), 35064);
  EXPECT_EQ(d.DayOfYear(), 1);
  EXPECT_EQ(d.DayOfWeek(), 7) << "1 January 2000 was a Saturday";
  // Converting NaN or an out-of-range double to an integer is undefined in C++, so both need a
  // settled result: day 0 for NaN, the largest 32-bit number for 1e300.
  d.SetTotalSeconds(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Daynumber(d), 0);
  d.SetTotalSeconds(1e300);
  EXPECT_EQ(Daynumber(d), std::numeric_limits<std::int32_t>::max());
}

TEST(Daynumbers, DateValueFieldsRunOnLikeThePlatformDate) {
  Date d = DateOf(D(29, 2, 2008));
  d.SetTotalSeconds(d.TotalSeconds() + 3600.0);
  // 29 February 2009 does not exist, so the date runs on to 1 March. The later steps build on
  // that: month 13 of 2009 is January 2010, and day 0 of that January is 31 December 2009.
  d.SetYear(2009);
  EXPECT_EQ(Daynumber(d), D(1, 3, 2009));
  EXPECT_EQ(std::fmod(d.TotalSeconds(), 86400.0), 3600.0) << "the time of day stays";
  d.SetMonth(13);
  EXPECT_EQ(Daynumber(d), D(1, 1, 2010));
  d.SetDay(0);
  EXPECT_EQ(Daynumber(d), D(31, 12, 2009));
}

TEST(Daynumbers, DaysInYear) {
  for (int y : {1904, 2000, 2008}) EXPECT_EQ(DaysInYear(y), 366) << y;
  // Years divisible by 100 but not by 400 have no leap day, unlike 2000 above.
  for (int y : {1900, 2100, 2200, 2009}) EXPECT_EQ(DaysInYear(y), 365) << y;
}

TEST(Daynumbers, LastDayOfMonthAndOfFebruary) {
  EXPECT_TRUE(IsLastDayOfFebruary(DateOf(D(28, 2, 2009))));
  EXPECT_TRUE(IsLastDayOfFebruary(DateOf(D(29, 2, 2008))));
  EXPECT_FALSE(IsLastDayOfFebruary(DateOf(D(28, 2, 2008))));
  EXPECT_FALSE(IsLastDayOfFebruary(DateOf(D(31, 3, 2009))));
  EXPECT_TRUE(IsLastDayOfMonth(DateOf(D(30, 4, 2009))));
  EXPECT_TRUE(IsLastDayOfMonth(DateOf(D(31, 12, 2009))));
  EXPECT_FALSE(IsLastDayOfMonth(DateOf(D(30, 5, 2009))));
}

TEST(Daynumbers, ValidityOfTypedDates) {
  const struct {
    Ymd date;
    bool valid;
  } cases[] = {
      {{29, 2, 2100}, false}, {{31, 4, 2008}, false}, {{1, 13, 2008}, false}, {{0, 1, 2008}, false},
      {{1, 0, 2008}, false},  {{32, 1, 2008}, false}, {{29, 2, 2000}, true},  {{31, 12, 2200}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidDateForDayMonthYear(c.date.day, c.date.month, c.date.year), c.valid)
        << c.date.day << "." << c.date.month << "." << c.date.year;
    EXPECT_EQ(IsInvalidDateForDayMonthYear(c.date.day, c.date.month, c.date.year), !c.valid)
        << c.date.day << "." << c.date.month << "." << c.date.year;
  }
}

TEST(Daynumbers, MonthEnds) {
  EXPECT_EQ(UltimoDaynumberFromMonthYear(2, 2008), D(29, 2, 2008));
  EXPECT_EQ(UltimoDaynumberFromMonthYear(2, 2100), D(28, 2, 2100));
  EXPECT_EQ(UltimoDaynumberFromMonthYear(12, 2008), D(31, 12, 2008));
  EXPECT_EQ(UltimoDayFromMonthYear(4, 2008), 30);
  EXPECT_EQ(UltimoDayFromMonthYear(12, 2008), 31);
  EXPECT_EQ(UltimoDayFromMonthYear(2, 2000), 29);
}

// The month stays within 1 to 12 and the year takes the carry: January 2000 less 12 months is
// January 1999, and one more month back is December 1998. December with delta 0 must not come out
// as month 0.
TEST(Daynumbers, MonthArithmetic) {
  const struct {
    int month, year, delta, newMonth, newYear;
  } cases[] = {
      {1, 2000, -1, 12, 1999}, {1, 2000, -12, 1, 1999}, {1, 2000, -13, 12, 1998}, {1, 2000, -24, 1, 1998},
      {6, 2000, 18, 12, 2001}, {12, 2000, 1, 1, 2001},  {12, 2000, 0, 12, 2000},  {3, 2000, -2, 1, 2000},
      {3, 2000, -3, 12, 1999}, {1, 2000, 11, 12, 2000}, {1, 2000, 12, 1, 2001},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewMonthFromMonthDelta(c.month, c.delta), c.newMonth) << "month " << c.month << " delta " << c.delta;
    EXPECT_EQ(NewYearFromMonthYearDelta(c.month, c.year, c.delta), c.newYear)
        << c.month << "/" << c.year << " delta " << c.delta;
  }
}

// A start on 29 February counts once the end is later. An end on 29 February counts if the start
// lies in an earlier year (31.12.2007 gives 1), but not within the same year (28.2.2008 gives 0).
// From 1999 to 2101 there are 25, because 2100 has none.
TEST(Daynumbers, LeapDaysBetween) {
  const struct {
    Ymd a, b;
    int expected;
  } cases[] = {
      {{1, 2, 2008}, {29, 2, 2008}, 0},   {{31, 12, 2007}, {29, 2, 2008}, 1}, {{29, 2, 2008}, {1, 3, 2008}, 1},
      {{28, 2, 2008}, {29, 2, 2008}, 0},  {{29, 2, 2008}, {29, 2, 2012}, 2},  {{1, 3, 2008}, {28, 2, 2012}, 0},
      {{1, 1, 1999}, {31, 12, 2101}, 25}, {{5, 5, 2008}, {5, 5, 2008}, 0},
  };
  for (const auto& c : cases) {
    const auto a = D(c.a.day, c.a.month, c.a.year), b = D(c.b.day, c.b.month, c.b.year);
    EXPECT_EQ(LeapDaysBetweenDaynumbers(a, b), c.expected)
        << c.a.day << "." << c.a.month << "." << c.a.year << " to " << c.b.day << "." << c.b.month << "." << c.b.year;
    EXPECT_EQ(LeapDaysBetweenDaynumbers(b, a), c.expected) << "swapped";
  }
}

// A leap year counts only if it is covered from 1 January to 31 December, both included. Starting
// on 2 January 2000 loses 2000, and ending on 30 December 2004 loses 2004.
TEST(Daynumbers, WholeLeapYearsBetween) {
  const struct {
    Ymd a, b;
    int expected;
  } cases[] = {
      {{1, 1, 2000}, {31, 12, 2004}, 2},  {{2, 1, 2000}, {31, 12, 2004}, 1}, {{1, 1, 2008}, {31, 12, 2008}, 1},
      {{31, 12, 2007}, {29, 2, 2008}, 0}, {{1, 1, 2000}, {30, 12, 2004}, 1}, {{1, 1, 2001}, {31, 12, 2003}, 0},
  };
  for (const auto& c : cases) {
    const auto a = D(c.a.day, c.a.month, c.a.year), b = D(c.b.day, c.b.month, c.b.year);
    EXPECT_EQ(LeapYearsBetweenDaynumbers(a, b), c.expected)
        << c.a.day << "." << c.a.month << "." << c.a.year << " to " << c.b.day << "." << c.b.month << "." << c.b.year;
    EXPECT_EQ(LeapYearsBetweenDaynumbers(b, a), c.expected) << "swapped";
  }
}

TEST(Daynumbers, ExactAndApproximateDays) {
  const struct {
    Ymd a, b;
    // Years count 360 days and months 30, with day 31 left as it is: 31 January to 1 February
    // gives 30 + 1 - 31 = 0, and 15.3.2008 to 14.9.2010 gives 720 + 180 - 1 = 899.
    int approximate;
  } cases[] = {
      {{31, 1, 2008}, {1, 2, 2008}, 0},  {{31, 1, 2008}, {1, 3, 2008}, 30},   {{28, 2, 2009}, {1, 3, 2009}, 3},
      {{31, 12, 2000}, {1, 1, 2001}, 0}, {{15, 3, 2008}, {14, 9, 2010}, 899},
  };
  for (const auto& c : cases) {
    const auto a = D(c.a.day, c.a.month, c.a.year), b = D(c.b.day, c.b.month, c.b.year);
    EXPECT_EQ(ApproximateTimeDays(a, b), c.approximate)
        << c.a.day << "." << c.a.month << "." << c.a.year << " to " << c.b.day << "." << c.b.month << "." << c.b.year;
    EXPECT_EQ(ApproximateTimeDays(b, a), c.approximate) << "swapped";
    EXPECT_EQ(ExactTimeDays(a, b), b - a);
    EXPECT_EQ(ExactTimeDays(b, a), b - a);
  }
  EXPECT_EQ(ExactTimeDays(D(15, 3, 2008), D(14, 9, 2010)), 913);
}

// The last day of February 2009 goes back to the last day of February 2008, the 29th. 28 February
// 2008 is not a month end and stays on the 28th, as does 28 February 2101, because 2100 is no leap
// year.
TEST(Daynumbers, OneYearBackForActActEur) {
  const struct {
    Ymd from, to;
  } cases[] = {
      {{28, 2, 2009}, {29, 2, 2008}}, {{28, 2, 2008}, {28, 2, 2007}}, {{15, 6, 2010}, {15, 6, 2009}},
      {{29, 2, 2008}, {28, 2, 2007}}, {{1, 3, 2009}, {1, 3, 2008}},   {{28, 2, 2101}, {28, 2, 2100}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SubtractYearAFB(D(c.from.day, c.from.month, c.from.year)), D(c.to.day, c.to.month, c.to.year))
        << c.from.day << "." << c.from.month << "." << c.from.year << " expected " << c.to.day << "." << c.to.month
        << "." << c.to.year;
}

// Today is what the installed reader gives, each time it is set up; with no reader, it stays.
TEST(Daynumbers, TodayIsWhatTheInstalledReaderGives) {
  static std::int32_t readerDay = 0;
  const auto saved = MGlobalsAndConstants::gToday;
  // An arbitrary mark that shows whether SetupToday wrote anything while no reader was installed.
  MGlobalsAndConstants::gToday = 77;
  SetTodayReader(nullptr);
  SetupToday();
  EXPECT_EQ(MGlobalsAndConstants::gToday, 77);
  SetTodayReader([] { return readerDay; });
  // The last day lies before the others, so a value that is kept from the first call, or only
  // moves forward, fails.
  for (const std::int32_t day : {D(15, 3, 2009), D(16, 3, 2009), D(29, 2, 2008)}) {
    readerDay = day;
    SetupToday();
    EXPECT_EQ(MGlobalsAndConstants::gToday, day);
  }
  SetTodayReader(nullptr);
  MGlobalsAndConstants::gToday = saved;
}

TEST(Daynumbers, ExtremeArgumentsReturnWithoutOverflow) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  // The true distance is 2^32 - 1, which does not fit, so the result stops at the largest value.
  EXPECT_EQ(ExactTimeDays(lo, hi), hi);
  EXPECT_GE(ApproximateTimeDays(lo, hi), 0);
  EXPECT_GT(LeapDaysBetweenDaynumbers(lo, hi), 0);
  EXPECT_GT(YearFromDaynumber(hi), 5'000'000);
  EXPECT_EQ(DaynumberFromDayMonthYear(1, 1, hi), hi);
  // December plus one month would carry into the year after the largest one; the year stays put
  // instead.
  EXPECT_EQ(NewYearFromMonthYearDelta(12, hi, 1), hi);
  (void)UltimoDaynumberFromMonthYear(12, lo);
  (void)SubtractYearAFB(lo);
}
