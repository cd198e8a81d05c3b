// Year fractions of the sixteen day-count conventions on the cases that tell them apart.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"

namespace {
// The cases name the conventions by the codes documents store, unknown codes among them.
double Daycount(int code, std::int32_t start, std::int32_t end) {
  return MDaycount::Daycount(MDaycount::DayCount{code}, start, end);
}

std::int32_t CountDay(int day, int month, int year) { return MDates::DaynumberFromDayMonthYear(day, month, year); }

constexpr int kAllCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23};

struct Expect {
  std::initializer_list<int> codes;
  double fraction;
};

void Check(std::int32_t start, std::int32_t end, std::initializer_list<Expect> expectations) {
  for (const auto& e : expectations)
    for (int code : e.codes)
      EXPECT_NEAR(Daycount(code, start, end), e.fraction, 1e-15)
          << "code " << code << " from day " << start << " to day " << end;
}
}  // namespace

TEST(Daycount, EndOfJanuaryToEndOfFebruary) {
  Check(CountDay(31, 1, 2009), CountDay(28, 2, 2009),
        {{{0, 2, 21, 22, 23}, 28.0 / 365},
         {{1}, 28.0 / 360},
         {{3, 4, 5, 6, 9, 10, 11, 12}, 28.0 / 360},
         {{8, 7}, 30.0 / 360}});
}

TEST(Daycount, EndOfFebruaryToEndOfMarch) {
  Check(CountDay(28, 2, 2009), CountDay(31, 3, 2009),
        {{{3, 5, 6, 12}, 33.0 / 360}, {{4}, 32.0 / 360}, {{8, 9, 10, 11, 7}, 30.0 / 360}, {{0}, 31.0 / 365}});
}

TEST(Daycount, MidJanuaryToEndOfJanuary) {
  Check(CountDay(15, 1, 2009), CountDay(31, 1, 2009),
        {{{3, 5, 6, 10, 11, 12}, 16.0 / 360}, {{4, 8, 9, 7}, 15.0 / 360}});
}

TEST(Daycount, LeapYearFebruary) {
  // 28 February 2008 is not the last day of February.
  Check(CountDay(28, 2, 2008), CountDay(31, 3, 2008),
        {{{3, 5, 6, 10, 11, 12}, 33.0 / 360},
         {{4, 8, 9}, 32.0 / 360},
         {{7}, 30.0 / 360},
         {{2}, 32.0 / 366},
         {{21}, 31.0 / 365},
         {{23}, 32.0 / 366}});
  Check(CountDay(29, 2, 2008), CountDay(31, 3, 2008),
        {{{8, 9, 10, 11, 7}, 30.0 / 360},
         {{3, 5, 6, 12}, 32.0 / 360},
         {{4}, 31.0 / 360},
         {{23}, 31.0 / 366},
         {{21}, 30.0 / 365}});
}

TEST(Daycount, OneYearFromTheEndOfFebruary) {
  Check(CountDay(28, 2, 2009), CountDay(28, 2, 2010),
        {{{3, 4, 5, 6, 7, 8, 9, 10, 12}, 1}, {{11}, 358.0 / 360}, {{0, 2, 21, 22, 23}, 1}});
}

TEST(Daycount, ThirtiethToThirtyFirst) {
  Check(CountDay(30, 3, 2009), CountDay(31, 3, 2009),
        {{{3, 4, 6, 8, 9, 10, 11, 7}, 0}, {{5, 12}, 1.0 / 360}, {{1}, 1.0 / 360}});
}

TEST(Daycount, AcrossANewYearIntoALeapYear) {
  Check(CountDay(1, 11, 2007), CountDay(1, 3, 2008),
        {{{2}, 61.0 / 365 + 60.0 / 366},
         {{22}, 121.0 / 366},
         {{23}, 121.0 / 366},
         {{0}, 121.0 / 365},
         {{21}, 120.0 / 365}});
}

TEST(Daycount, ActActEur) {
  Check(CountDay(15, 2, 2008), CountDay(15, 3, 2009), {{{22}, 1 + 29.0 / 366}});
  // The stub holds 29 February 2008 although the end's year is a common year.
  Check(CountDay(15, 2, 2008), CountDay(10, 1, 2009), {{{22}, 330.0 / 366}});
  Check(CountDay(1, 3, 2008), CountDay(1, 3, 2009), {{{22}, 1}});
  Check(CountDay(1, 3, 2007), CountDay(1, 3, 2008), {{{22}, 1}});
  // A whole year back from 29 February steps to 28 February of the common year.
  Check(CountDay(28, 2, 2007), CountDay(29, 2, 2008), {{{22}, 1}});
  Check(CountDay(27, 2, 2007), CountDay(29, 2, 2008), {{{22}, 1 + 1.0 / 365}});
  Check(CountDay(29, 2, 2008), CountDay(29, 2, 2012), {{{22}, 4}});
  Check(CountDay(1, 1, 2001), CountDay(31, 12, 2040), {{{22}, 39 + 364.0 / 365}});
}

TEST(Daycount, ActThreeSixtyFiveLeap) {
  Check(CountDay(1, 3, 2007), CountDay(1, 3, 2008), {{{23}, 1}});
  Check(CountDay(1, 3, 2008), CountDay(1, 3, 2009), {{{23}, 1}});
}

TEST(Daycount, NoLeapCountsFourYearsFromALeapDayAs1460Days) {
  // Every 29 February from the start up to the day before the end is left out.
  Check(CountDay(29, 2, 2008), CountDay(29, 2, 2012), {{{21}, 1460.0 / 365}});
  Check(CountDay(28, 2, 2008), CountDay(28, 2, 2012), {{{21}, 1460.0 / 365}});
  Check(CountDay(1, 3, 2008), CountDay(1, 3, 2012), {{{21}, 1460.0 / 365}});
  Check(CountDay(29, 2, 2008), CountDay(1, 3, 2008), {{{21}, 0}});
  Check(CountDay(28, 2, 2008), CountDay(29, 2, 2008), {{{21}, 1.0 / 365}});
  Check(CountDay(1, 1, 1999), CountDay(1, 1, 2101), {{{21}, 102.0}});
  // The day numbers' own count of leap days between two dates is unchanged.
  EXPECT_EQ(MDates::LeapDaysBetweenDaynumbers(CountDay(29, 2, 2008), CountDay(29, 2, 2012)), 2);
}

TEST(Daycount, ReversedDatesApplyTheFormulasAsTheyStand) {
  const std::int32_t start = CountDay(1, 11, 2007), end = CountDay(1, 3, 2008);
  for (int code : {0, 1, 2, 21})
    EXPECT_NEAR(Daycount(code, end, start), -Daycount(code, start, end), 1e-15) << "code " << code;
  EXPECT_NEAR(Daycount(3, end, start), -120.0 / 360, 1e-15);
  // The year of the end date, here 2007, gives the year length.
  EXPECT_NEAR(Daycount(23, end, start), -121.0 / 365, 1e-15);
  // No whole year is counted back; the stub runs backwards over a common year.
  EXPECT_NEAR(Daycount(22, end, start), -121.0 / 365, 1e-15);
}

TEST(Daycount, EqualDatesAndUnknownCodesGiveZero) {
  // Also where the adjustments of the day of the month would differ for the same day: 30E+/360
  // and US Bond move a 31st end but not a 31st start, BMA a last-of-February start only.
  for (int code : kAllCodes)
    for (std::int32_t day : {CountDay(29, 2, 2008), CountDay(31, 12, 2009), CountDay(28, 2, 2009),
                             CountDay(31, 3, 2009), CountDay(15, 6, 2009)})
      EXPECT_EQ(Daycount(code, day, day), 0) << "code " << code << " day " << day;
  for (int code : {13, 14, 20, 24, -1, 365})
    EXPECT_EQ(Daycount(code, CountDay(1, 1, 2008), CountDay(1, 7, 2009)), 0) << "code " << code;
}

TEST(Daycount, ExtremeSpansReturn) {
  for (int code : kAllCodes) {
    const double f = Daycount(code, CountDay(1, 1, 1904), CountDay(31, 12, 2200));
    EXPECT_TRUE(f > 296.9 && f < 301.4) << "code " << code << " gives " << f;
  }
  for (int code : {0, 1, 2, 3, 21, 23})
    EXPECT_TRUE(std::isfinite(Daycount(code, -2'000'000'000, 2'000'000'000))) << "code " << code;
}

TEST(Daycount, GroupCaptionsFollowTheInterfaceLanguage) {
  platform::FakeServices fakes;
  EXPECT_EQ(MDaycount::DaycountActGroup(), "Actual number of days");
  EXPECT_EQ(MDaycount::Daycount30Group(), "30-day months, end of month adjustments");
  EXPECT_EQ(MDaycount::Daycount30FebGroup(), "30-day months, end of month & February adjustments");
  EXPECT_EQ(MDaycount::DaycountActuarial365DayYearGroup(), "Actuarial, 365 day year");
  EXPECT_EQ(MDaycount::DaycountActuarial364DayYearGroup(), "Actuarial, 364 day year");
  EXPECT_EQ(MDaycount::DaycountActuarial360DayYearGroup(), "Actuarial, 360 day year");
  EXPECT_EQ(MDaycount::DaycountActuarial(), "actuarial");
  texts::SetTranslations("de", {{"MDaycount.DaycountActuarial", "aktuariell"}});
  EXPECT_EQ(MDaycount::DaycountActuarial("de"), "aktuariell");
  EXPECT_EQ(MDaycount::DaycountActGroup("de"), "Actual number of days");
  texts::ClearTranslations();
}
