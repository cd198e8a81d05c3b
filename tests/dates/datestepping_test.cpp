// Stepping dates by payment periods under the end-of-month and business-day rules.
#include <gtest/gtest.h>

#include <string>

#include "dates/datestepping.h"
#include "dates/daynumbers.h"

using namespace MDates;

namespace {
std::int32_t SteppingDay(int day, int month, int year) { return DaynumberFromDayMonthYear(day, month, year); }

std::string SteppingText(std::int32_t daynumber) {
  Date d(0.0);
  Daynumber(d, daynumber);
  return std::to_string(d.Day()) + "." + std::to_string(d.Month()) + "." + std::to_string(d.Year());
}

Date DateOf(std::int32_t daynumber) {
  Date d(0.0);
  Daynumber(d, daynumber);
  return d;
}

struct Step {
  std::int32_t from;
  int code, n, rule;
  std::int32_t expected;
};

void Check(const Step& s) {
  EXPECT_EQ(SteppingText(AdjustDate(s.from, s.code, s.n, s.rule)), SteppingText(s.expected))
      << "AdjustDate(" << SteppingText(s.from) << ", code " << s.code << ", n " << s.n << ", rule " << s.rule << ")";
}
}  // namespace

TEST(DateStepping, MonthsWithEndOfMonthAndWeekendRules) {
  const Step cases[] = {
      {SteppingDay(31, 1, 2009), 12, 1, 0, SteppingDay(28, 2, 2009)},
      {SteppingDay(31, 1, 2009), 12, 1, 1, SteppingDay(28, 2, 2009)},
      {SteppingDay(28, 2, 2009), 12, 1, 0, SteppingDay(28, 3, 2009)},
      {SteppingDay(28, 2, 2009), 12, 1, 1, SteppingDay(31, 3, 2009)},
      // 31 May 2009 is a Sunday: the end-of-month rule does not move weekends.
      {SteppingDay(30, 4, 2009), 12, 1, 1, SteppingDay(31, 5, 2009)},
      {SteppingDay(30, 4, 2009), 12, 1, 0, SteppingDay(30, 5, 2009)},
      // 30 May 2009 is a Saturday.
      {SteppingDay(30, 4, 2009), 12, 1, 3, SteppingDay(1, 6, 2009)},
      {SteppingDay(30, 4, 2009), 12, 1, 5, SteppingDay(29, 5, 2009)},
      {SteppingDay(30, 4, 2009), 12, 1, 2, SteppingDay(29, 5, 2009)},
      {SteppingDay(30, 4, 2009), 12, 1, 4, SteppingDay(29, 5, 2009)},
      {SteppingDay(30, 5, 2009), 12, 1, 1, SteppingDay(30, 6, 2009)},
      {SteppingDay(31, 3, 2009), 12, 1, 0, SteppingDay(30, 4, 2009)},
      {SteppingDay(29, 2, 2008), 1, 1, 0, SteppingDay(28, 2, 2009)},
      {SteppingDay(28, 2, 2009), 1, -1, 1, SteppingDay(29, 2, 2008)},
      {SteppingDay(30, 6, 2010), 2, -1, 1, SteppingDay(31, 12, 2009)},
      {SteppingDay(15, 3, 2010), 4, -2, 1, SteppingDay(15, 9, 2009)},
      {SteppingDay(31, 1, 2009), 6, 1, 0, SteppingDay(31, 3, 2009)},
      {SteppingDay(31, 8, 2009), 4, -1, 1, SteppingDay(31, 5, 2009)},
      // Row 0 of a schedule: 31 January 2009 is a Saturday and the Monday lies in February.
      {SteppingDay(31, 1, 2009), 12, 0, 3, SteppingDay(2, 2, 2009)},
      {SteppingDay(31, 1, 2009), 12, 0, 4, SteppingDay(30, 1, 2009)},
      {SteppingDay(31, 1, 2009), 12, 0, 5, SteppingDay(30, 1, 2009)},
      {SteppingDay(31, 1, 2009), 12, 0, 0, SteppingDay(31, 1, 2009)},
      // A rule outside 0 to 5 steps without adjustment.
      {SteppingDay(30, 4, 2009), 12, 1, 9, SteppingDay(30, 5, 2009)},
      {SteppingDay(30, 4, 2009), 12, 1, -1, SteppingDay(30, 5, 2009)},
  };
  for (const auto& s : cases) Check(s);
}

TEST(DateStepping, HalfMonths) {
  const Step cases[] = {
      {SteppingDay(31, 1, 2009), 24, 1, 1, SteppingDay(15, 2, 2009)},
      {SteppingDay(31, 1, 2009), 24, 2, 1, SteppingDay(28, 2, 2009)},
      {SteppingDay(31, 1, 2009), 24, 3, 1, SteppingDay(15, 3, 2009)},
      {SteppingDay(15, 1, 2009), 24, 3, 1, SteppingDay(28, 2, 2009)},
      {SteppingDay(15, 3, 2009), 24, -1, 1, SteppingDay(28, 2, 2009)},
      {SteppingDay(14, 2, 2009), 24, 1, 1, SteppingDay(28, 2, 2009)},
      {SteppingDay(30, 1, 2009), 24, 1, 1, SteppingDay(15, 2, 2009)},
      {SteppingDay(20, 1, 2009), 24, 1, 1, SteppingDay(5, 2, 2009)},
      {SteppingDay(14, 3, 2009), 24, -1, 1, SteppingDay(28, 2, 2009)},
      {SteppingDay(1, 3, 2009), 24, -1, 1, SteppingDay(16, 2, 2009)},
      {SteppingDay(31, 3, 2009), 24, -1, 1, SteppingDay(15, 3, 2009)},
      {SteppingDay(20, 3, 2009), 24, -1, 1, SteppingDay(5, 3, 2009)},
      {SteppingDay(15, 1, 2009), 24, -1, 1, SteppingDay(31, 12, 2008)},
      {SteppingDay(31, 12, 2008), 24, 1, 1, SteppingDay(15, 1, 2009)},
      {SteppingDay(20, 1, 2009), 24, 1, 0, SteppingDay(4, 2, 2009)},
      {SteppingDay(20, 1, 2009), 24, 3, 0, SteppingDay(4, 3, 2009)},
      {SteppingDay(20, 1, 2009), 24, -1, 0, SteppingDay(5, 1, 2009)},
      {SteppingDay(20, 1, 2009), 24, -3, 0, SteppingDay(5, 12, 2008)},
      {SteppingDay(20, 1, 2009), 24, 0, 0, SteppingDay(20, 1, 2009)},
      {SteppingDay(20, 1, 2009), 24, 4, 0, SteppingDay(20, 3, 2009)},
  };
  for (const auto& s : cases) Check(s);
  // Half months know rules 0 and 1 only: any other rule keeps the start day.
  for (int rule : {2, 3, 4, 5, 7})
    for (int n : {-3, -1, 0, 1, 2, 5}) Check({SteppingDay(20, 1, 2009), 24, n, rule, SteppingDay(20, 1, 2009)});
}

TEST(DateStepping, DaysAndWeeksIgnoreTheRule) {
  const std::int32_t start = SteppingDay(30, 4, 2009);
  for (int rule = 0; rule <= 5; ++rule) {
    Check({start, 365, 10, rule, start + 10});
    Check({start, 52, -2, rule, start - 14});
    Check({start, 26, 3, rule, start + 42});
  }
}

TEST(DateStepping, CodesThatAreNotSteppedGiveDayZero) {
  for (int code : {360, 0, 999, 3, -12})
    EXPECT_EQ(AdjustDate(SteppingDay(30, 4, 2009), code, 1, 0), 0) << "code " << code;
}

TEST(DateStepping, SchedulesStepFromTheStartDay) {
  // The end-of-month rule looks at the start day: a month end stays a month end all year.
  const std::int32_t start = SteppingDay(31, 1, 2009);
  const std::int32_t expected[] = {SteppingDay(31, 1, 2009), SteppingDay(28, 2, 2009), SteppingDay(31, 3, 2009),
                                   SteppingDay(30, 4, 2009), SteppingDay(31, 5, 2009), SteppingDay(30, 6, 2009),
                                   SteppingDay(31, 7, 2009)};
  for (int k = 0; k < 7; ++k) Check({start, 12, k, 1, expected[k]});
}

TEST(DateStepping, CouponDates) {
  EXPECT_EQ(SteppingText(PreviousCouponDay(SteppingDay(30, 6, 2010), 2, 1)), SteppingText(SteppingDay(31, 12, 2009)));
  EXPECT_EQ(SteppingText(PreviousCouponDay(SteppingDay(15, 3, 2010), 4, 2)), SteppingText(SteppingDay(15, 9, 2009)));
  EXPECT_EQ(SteppingText(PreviousCouponDay(SteppingDay(15, 3, 2010), 4, 0)), SteppingText(SteppingDay(15, 3, 2010)));
  EXPECT_EQ(SteppingText(PreviousCouponDay(SteppingDay(30, 6, 2010), 2, -1)), SteppingText(SteppingDay(31, 12, 2010)));
}

TEST(DateStepping, BusinessDayMoves) {
  const struct {
    std::int32_t day;
    std::int32_t following, preceding, followingModified, precedingModified;
  } cases[] = {
      // Saturday 1 August 2009
      {SteppingDay(1, 8, 2009), SteppingDay(3, 8, 2009), SteppingDay(31, 7, 2009), SteppingDay(3, 8, 2009),
       SteppingDay(3, 8, 2009)},
      // Sunday 31 May 2009
      {SteppingDay(31, 5, 2009), SteppingDay(1, 6, 2009), SteppingDay(29, 5, 2009), SteppingDay(29, 5, 2009),
       SteppingDay(29, 5, 2009)},
      // Sunday 17 May 2009, inside the month
      {SteppingDay(17, 5, 2009), SteppingDay(18, 5, 2009), SteppingDay(15, 5, 2009), SteppingDay(18, 5, 2009),
       SteppingDay(15, 5, 2009)},
      // Wednesday 13 May 2009
      {SteppingDay(13, 5, 2009), SteppingDay(13, 5, 2009), SteppingDay(13, 5, 2009), SteppingDay(13, 5, 2009),
       SteppingDay(13, 5, 2009)},
  };
  for (const auto& c : cases) {
    const Date date = DateOf(c.day);
    const double seconds = date.TotalSeconds();
    EXPECT_EQ(SteppingText(FollowingBusinessDay(date)), SteppingText(c.following)) << SteppingText(c.day);
    EXPECT_EQ(SteppingText(PrecedingBusinessDay(date)), SteppingText(c.preceding)) << SteppingText(c.day);
    EXPECT_EQ(SteppingText(FollowingBusinessDayModified(date)), SteppingText(c.followingModified))
        << SteppingText(c.day);
    EXPECT_EQ(SteppingText(PrecedingBusinessDayModified(date)), SteppingText(c.precedingModified))
        << SteppingText(c.day);
    EXPECT_EQ(date.TotalSeconds(), seconds) << "the date value is left as it was";
  }
}

TEST(DateStepping, LastDayOfMonth) {
  EXPECT_EQ(SteppingText(GetLastDaynumberInMonthYear(2, 2008)), "29.2.2008");
  EXPECT_EQ(SteppingText(GetLastDaynumberInMonthYear(2, 2100)), "28.2.2100");
  EXPECT_EQ(SteppingText(GetLastDaynumberInMonthYear(12, 2009)), "31.12.2009");
  EXPECT_EQ(SteppingText(GetLastDaynumberInMonthYear(4, 2009)), "30.4.2009");
}
