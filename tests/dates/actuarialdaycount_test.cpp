// Whole periods and odd days between two dates, and the factors, days and years built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "dates/actuarialdaycount.h"
#include "dates/datestepping.h"
#include "dates/daynumbers.h"
#include "formatting/maskformat.h"
#include "platform/fakes.h"

namespace {
// Day first, so D(10, 1, 2009) is 10 January 2009.
std::int32_t D(int day, int month, int year) { return MDates::DaynumberFromDayMonthYear(day, month, year); }

// Goes through Date and writes day, month and year without leading zeros, such as 25.1.2009; the
// tests that compare texts rely on that form.
std::string Text(std::int32_t daynumber) {
  Date d(0.0);
  MDates::Daynumber(d, daynumber);
  return std::to_string(d.Day()) + "." + std::to_string(d.Month()) + "." + std::to_string(d.Year());
}

// One expected result: the two dates, the compounding code, and the whole periods and odd days it
// must give. For codes up to 52 the code is the number of periods in a year; 365 counts days and
// 999 is continuous compounding.
struct Count {
  std::int32_t from, to;
  int code, periods, odd;
};

class ActuarialDaycountTest : public ::testing::Test {
protected:
  platform::FakeServices fakes;
};
}  // namespace

TEST_F(ActuarialDaycountTest, PeriodsAndOddDays) {
  // Month-based codes step back from the later date: from 25 March two months lead to 25 January,
  // which leaves 15 odd days after 10 January. Weekly codes divide the 74 days, 10 * 7 + 4. Under
  // code 24 the two months count as four half months and the 15 days left make a fifth. The length
  // of that half month depends on its start: 15 days from 5 January, 14 from 14 February, 16 from
  // 16 January.
  const Count cases[] = {
      {D(10, 1, 2009), D(25, 3, 2009), 12, 2, 15},
      {D(10, 1, 2009), D(25, 3, 2009), 24, 5, 0},
      {D(10, 1, 2009), D(25, 3, 2009), 4, 0, 74},
      {D(10, 1, 2009), D(25, 3, 2009), 52, 10, 4},
      {D(10, 1, 2009), D(25, 3, 2009), 26, 5, 4},
      {D(10, 1, 2009), D(25, 3, 2009), 365, 74, 0},
      {D(10, 1, 2009), D(25, 3, 2009), 999, 74, 0},
      {D(10, 1, 2009), D(25, 3, 2009), 6, 1, 15},
      // A stub of 365 days under annual compounding is a whole year; 364 days are not.
      {D(1, 1, 2024), D(31, 12, 2024), 1, 1, 0},
      {D(1, 1, 2023), D(31, 12, 2023), 1, 0, 364},
      // A month-end later date steps back to month ends.
      {D(30, 1, 2009), D(28, 2, 2009), 12, 1, 1},
      {D(31, 1, 2009), D(30, 4, 2009), 12, 3, 0},
      {D(1, 3, 2009), D(30, 5, 2009), 12, 2, 29},
      {D(15, 1, 2009), D(15, 7, 2009), 2, 1, 0},
      {D(31, 12, 2008), D(30, 6, 2009), 2, 1, 0},
      {D(1, 1, 2000), D(1, 1, 2010), 1, 10, 0},
      // Half months: whole months back from the later date, one half month forward from the
      // earlier date when it fits.
      {D(31, 1, 2009), D(15, 3, 2009), 24, 3, 0},
      {D(14, 2, 2009), D(1, 3, 2009), 24, 1, 1},
      {D(20, 1, 2009), D(1, 3, 2009), 24, 2, 12},
      {D(15, 1, 2009), D(15, 3, 2009), 24, 4, 0},
      {D(16, 1, 2009), D(1, 3, 2009), 24, 3, 0},
      {D(5, 1, 2009), D(21, 1, 2009), 24, 1, 1},
  };
  for (const auto& c : cases) {
    // Swapping the dates must give the same counts, with no negative numbers.
    for (bool reversed : {false, true}) {
      OTActuarialDaycount count;
      // Fatal on a refusal, because the counts would then still be those of an earlier call or the
      // initial ones.
      ASSERT_TRUE(reversed ? count.CalculateDaycount(c.to, c.from, c.code)
                           : count.CalculateDaycount(c.from, c.to, c.code));
      EXPECT_EQ(count.fullPeriods, c.periods)
          << Text(c.from) << " to " << Text(c.to) << " code " << c.code << (reversed ? " reversed" : "");
      EXPECT_EQ(count.oddDays, c.odd) << Text(c.from) << " to " << Text(c.to) << " code " << c.code
                                      << (reversed ? " reversed" : "");
    }
  }
}

TEST_F(ActuarialDaycountTest, WholePeriodsStartWhereTheStubEnds) {
  // The odd days lie at the beginning of the span and the whole periods after them. CurrC is the
  // date between the two: 10 January plus 15 odd days is 25 January.
  OTActuarialDaycount count;
  count.CalculateDaycount(D(10, 1, 2009), D(25, 3, 2009), 12);
  EXPECT_EQ(Text(MDates::Daynumber(count.CurrC)), "25.1.2009");
  count.CalculateDaycount(D(1, 1, 2009), D(30, 4, 2009), 12);
  EXPECT_EQ(Text(MDates::Daynumber(count.CurrC)), "31.1.2009")
      << "30 April steps back to 31 March, 28 February, 31 January";
  // 30 May is no month end, so the day 30 is kept, and February's shorter length must not carry
  // over into January. Stepping on from 28 February would miss 30 January.
  count.CalculateDaycount(D(1, 1, 2009), D(30, 5, 2009), 12);
  EXPECT_EQ(Text(MDates::Daynumber(count.CurrC)), "30.1.2009");
  EXPECT_EQ(count.fullPeriods, 4);
}

TEST_F(ActuarialDaycountTest, EqualDatesGiveNothingUnderEveryCode) {
  // These are the codes that CalculateDaycount accepts in these tests. Equal dates are a valid
  // count of zero, not a refusal, even at a month end.
  for (int code : {1, 2, 4, 6, 12, 24, 26, 52, 365, 999}) {
    OTActuarialDaycount count;
    ASSERT_TRUE(count.CalculateDaycount(D(31, 1, 2009), D(31, 1, 2009), code));
    EXPECT_EQ(count.fullPeriods, 0) << "code " << code;
    EXPECT_EQ(count.oddDays, 0) << "code " << code;
  }
}

TEST_F(ActuarialDaycountTest, ActuarialDaysAndYears) {
  // DaysBetween gives month-based periods nominal lengths: two months of 30 days plus 15 odd days
  // are 75, five half months of 15 are 75, and a year is 360. Weeks and days keep their real
  // length, so those codes give 74.
  const struct {
    std::int32_t from, to;
    int code, days;
    double years;
  } cases[] = {
      {D(10, 1, 2009), D(25, 3, 2009), 12, 75, 2.0 / 12 + 15.0 / 365},
      {D(10, 1, 2009), D(25, 3, 2009), 24, 75, 5.0 / 24},
      {D(10, 1, 2009), D(25, 3, 2009), 4, 74, 74.0 / 365},
      {D(10, 1, 2009), D(25, 3, 2009), 52, 74, 10.0 / 52 * (364.0 / 365) + 4.0 / 365},
      {D(10, 1, 2009), D(25, 3, 2009), 26, 74, 10.0 / 52 * (364.0 / 365) + 4.0 / 365},
      {D(10, 1, 2009), D(25, 3, 2009), 365, 74, 74.0 / 365},
      {D(10, 1, 2009), D(25, 3, 2009), 999, 74, 74.0 / 365},
      {D(1, 1, 2024), D(31, 12, 2024), 1, 360, 1},
      {D(15, 1, 2009), D(15, 7, 2009), 2, 180, 0.5},
      {D(15, 1, 2009), D(15, 7, 2009), 6, 180, 0.5},
  };
  for (const auto& c : cases) {
    OTActuarialDaycount count;
    EXPECT_EQ(count.DaysBetween(c.from, c.to, c.code), c.days)
        << Text(c.from) << " to " << Text(c.to) << " code " << c.code;
    // The year fraction is periods / code plus odd days / 365. Weekly periods are scaled by 364 /
    // 365 as well, because 52 weeks have only 364 days: 10 weeks are 70 / 365 of a year.
    EXPECT_NEAR(count.YearFraction(c.from, c.to, c.code, 365), c.years, 1e-15)
        << Text(c.from) << " to " << Text(c.to) << " code " << c.code;
  }
  OTActuarialDaycount count;
  // With a year of 364 days the weekly scaling becomes 1 and drops out. In the monthly case below,
  // the year length affects only the odd days.
  EXPECT_NEAR(count.YearFraction(D(10, 1, 2009), D(25, 3, 2009), 52, 364), 10.0 / 52 + 4.0 / 364, 1e-15);
  EXPECT_NEAR(count.YearFraction(D(10, 1, 2009), D(25, 3, 2009), 12, 360), 2.0 / 12 + 15.0 / 360, 1e-15);
}

TEST_F(ActuarialDaycountTest, RefusedCodesKeepThePreviousCounts) {
  OTActuarialDaycount count;
  // One object serves all four codes, so the "0" texts also show that no refused call has left a
  // count behind.
  for (int code : {0, 360, 3, -1}) {
    EXPECT_FALSE(count.CalculateDaycount(D(10, 1, 2009), D(25, 3, 2009), code)) << "code " << code;
    EXPECT_EQ(count.DaysBetween(D(10, 1, 2009), D(25, 3, 2009), code), 0) << "code " << code;
    EXPECT_EQ(count.YearFraction(D(10, 1, 2009), D(25, 3, 2009), code, 365), 0) << "code " << code;
    EXPECT_EQ(count.FullPeriodsString(), "0");
    EXPECT_EQ(count.OddDaysString(), "0");
  }
  count.CalculateDaycount(D(10, 1, 2009), D(25, 3, 2009), 12);
  // A refused call leaves the 2 and 15 of the call before in place, so a caller must look at the
  // return value before using the counts or their texts.
  EXPECT_FALSE(count.CalculateDaycount(D(1, 1, 2000), D(1, 1, 2010), 360));
  EXPECT_EQ(count.FullPeriodsString(), "2");
  EXPECT_EQ(count.OddDaysString(), "15");
}

TEST_F(ActuarialDaycountTest, CountsAsTexts) {
  OTActuarialDaycount count;
  count.CalculateDaycount(D(1, 1, 1905), D(31, 12, 2200), 365);
  EXPECT_EQ(count.FullPeriodsString(), "108,111");
  EXPECT_EQ(count.OddDaysString(), "0");
  // The separators are changed without a new count: the text is formed when it is asked for, from
  // the separators then in force.
  MNumberFormatting::SetSystemSeparators({",", "."});
  EXPECT_EQ(count.FullPeriodsString(), "108.111");
  // Continuous compounding shows no counts, though it keeps the days.
  count.CalculateDaycount(D(10, 1, 2009), D(25, 3, 2009), 999);
  EXPECT_EQ(count.FullPeriodsString(), "-");
  EXPECT_EQ(count.OddDaysString(), "-");
  EXPECT_EQ(count.fullPeriods, 74);
}

TEST_F(ActuarialDaycountTest, InterestFactors) {
  using F = OTActuarialDaycount;
  // The arguments are rate, whole periods, odd days, code, days in the year, kind and a flag. Kind
  // 1 compounds the periods and adds simple interest for the odd days, 1.005 squared times 1 + 15
  // * 0.06 / 365. Kind 2 is simple interest throughout. Kind 3 does as kind 1 with the flag;
  // without it, the effective annual rate is raised to the span in years. An uncounted code or
  // another kind gives the neutral factor 1.
  const struct {
    double actual, expected;
    const char* what;
  } cases[] = {
      {F::InterestFactor(0.06, 2, 15, 12, 365, 1, false), std::pow(1.005, 2) * (1 + 15 * 0.06 / 365), "kind 1 monthly"},
      {F::InterestFactor(0.06, 2, 15, 12, 365, 2, false), 1 + 2 * 0.06 / 12 + 15 * 0.06 / 365, "kind 2 monthly"},
      {F::InterestFactor(0.05, 730, 0, 999, 365, 1, false), std::exp(0.1), "kind 1 continuous"},
      {F::InterestFactor(0.05, 730, 0, 365, 365, 2, false), 1 + 730 * 0.05 / 365, "kind 2 daily"},
      {F::InterestFactor(0.05, 730, 0, 365, 365, 1, false), std::pow(1 + 0.05 / 365, 730), "kind 1 daily"},
      {F::InterestFactor(0.05, 730, 9, 365, 365, 1, false), std::pow(1 + 0.05 / 365, 730), "daily ignores odd days"},
      {F::InterestFactor(0.08, 3, 20, 4, 360, 3, true), std::pow(1.02, 3) * (1 + 20 * 0.08 / 360), "kind 3 with flag"},
      {F::InterestFactor(0.08, 3, 20, 4, 360, 3, false), std::pow(std::pow(1.02, 4), 3.0 / 4 + 20.0 / 360),
       "kind 3 effective annual"},
      {F::InterestFactor(0.06, 2, 15, 12, 365, 4, false), 1, "kind 4"},
      {F::InterestFactor(0.06, 2, 15, 360, 365, 1, false), 1, "kind 1, code not counted"},
      {F::InterestFactor(0.06, 2, 15, 0, 365, 1, false), 1, "kind 1, code 0"},
  };
  // The tolerance leaves room for the rounding in pow and exp when the same value is reached by
  // another route.
  for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-14) << c.what;
}

TEST_F(ActuarialDaycountTest, FarApartDatesEndTheCount) {
  OTActuarialDaycount count;
  // The dates lie 4,000,000,000 days apart, more than a 32-bit signed difference can hold. That is
  // about 10.95 million years, hence the bound below. INT32_MIN is tried as well because its
  // negation does not fit in 32 bits either.
  EXPECT_TRUE(count.CalculateDaycount(-2'000'000'000, 2'000'000'000, 1));
  EXPECT_GT(count.fullPeriods, 10'000'000);
  EXPECT_TRUE(count.CalculateDaycount(INT32_MIN, D(1, 1, 2000), 12));
  EXPECT_GT(count.fullPeriods, 0);
}

TEST_F(ActuarialDaycountTest, MonthCountsAgreeWithSteppingBackOnePeriodAtATime) {
  // The whole periods are the period dates that date stepping's end-of-month rule reaches from
  // the later date without passing the earlier one.
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::int32_t> day(366, 108477), span(0, 3000);
  OTActuarialDaycount count;
  int failures = 0;
  // Ends the run after a handful of failures, which keeps a general fault from flooding the output
  // with thousands of messages.
  for (int i = 0; i < 4000 && failures < 5; ++i) {
    const std::int32_t start = day(rng), end = std::min(108477, start + span(rng));
    // Code 24 must stay out of this list: 12 / 24 is 0 in integers, the stepped date would never
    // move, and the loop below would not end.
    for (int code : {1, 2, 4, 6, 12}) {
      const int months = 12 / code;
      int periods = 0;
      while (MDates::AdjustDateMonths(end, -(periods + 1) * months, 1) >= start) ++periods;
      // Both steps start from the later date itself and never from a date already stepped, so a
      // day cut short in February is not carried on.
      int odd = MDates::AdjustDateMonths(end, -periods * months, 1) - start;
      // Only annual periods can leave a stub this long, when it lies across a leap day; the rule
      // makes it a whole year.
      if (odd == 365) {
        ++periods;
        odd = 0;
      }
      count.CalculateDaycount(start, end, code);
      if (count.fullPeriods != periods || count.oddDays != odd) {
        ++failures;
        ADD_FAILURE() << Text(start) << " to " << Text(end) << " code " << code << ": expected " << periods
                      << " periods and " << odd << " odd days, got " << count.fullPeriods << " and " << count.oddDays;
      }
    }
  }
}
