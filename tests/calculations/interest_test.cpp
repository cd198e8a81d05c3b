// Interest between dates and the compound-interest factors from typed terms, without a window.
// The expected values were computed in Python from the textbook formulas: simple interest
// V (1 + r n / m + r s / L), actuarial V (1 + r / m)^n (1 + r s / L), compound V (1 + e)^t with
// e = (1 + r / m)^m - 1 over the year fraction t, continuous V e^(r t); the factors from
// v = (1 + i)^-n (P/F = v, A/P = i / (1 - v), F/A = ((1 + i)^n - 1) / i, A/G = 1/i - n / ((1 + i)^n - 1),
// P/G = ((1 + i)^n - 1 - n i) / (i^2 (1 + i)^n)), the same as spreadsheet PV, FV and PMT give.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "calculations/interest.h"
#include "dates/daynumbers.h"

namespace {

std::int32_t InterestTestDay(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

// 1,000 at 10 % between two dates, unrounded.
calculations::InterestDatesTerms InterestTestTerms(std::int32_t code, calculations::DateSpan span) {
  calculations::InterestDatesTerms t;
  t.rate = 0.1;
  t.startValue = 1000;
  t.span = span;
  t.periodsPerYear = calculations::PeriodsPerYear{code};
  t.decimals = 2;
  t.roundingMode = calculations::RoundingMode::kNone;
  return t;
}

constexpr bool kSimpleInterest = true;
constexpr bool kActuarialInterest = false;

}  // namespace

TEST(InterestCalculationTerms, SimpleAndActuarialInterestOverWholePeriodsAndStubDays) {
  struct Case {
    bool simple;
    std::int32_t code;
    calculations::DateSpan span;
    std::int32_t yearLength;
    double endValue;
    std::int32_t fullPeriods, stubDays;
  };
  const std::int32_t jan15 = InterestTestDay(15, 1, 2009);
  const std::int32_t jul1 = InterestTestDay(1, 7, 2009);
  const std::int32_t y2009 = InterestTestDay(1, 1, 2009);
  const std::int32_t y2010 = InterestTestDay(1, 1, 2010);
  const Case cases[] = {
      {kSimpleInterest, 1, {InterestTestDay(1, 3, 2007), InterestTestDay(1, 3, 2009)}, 365, 1200, 2, 0},
      {kActuarialInterest, 1, {InterestTestDay(1, 3, 2007), InterestTestDay(1, 3, 2009)}, 365, 1210, 2, 0},
      // A stub of exactly 365 days holding 29 February is one more whole year.
      {kSimpleInterest, 1, {InterestTestDay(1, 3, 2007), InterestTestDay(29, 2, 2008)}, 365, 1100, 1, 0},
      // One quarter back from 1 July to 1 April, then 76 stub days.
      {kSimpleInterest, 4, {jan15, jul1}, 365, 1045.821917808219, 1, 76},
      {kSimpleInterest, 4, {jan15, jul1}, 360, 1046.111111111111, 1, 76},
      {kActuarialInterest, 4, {jan15, jul1}, 365, 1046.3424657534247, 1, 76},
      {kActuarialInterest, 4, {jul1, jan15}, 365, 1046.3424657534247, 1, 76},
      {kSimpleInterest, 365, {y2009, y2010}, 365, 1100, 365, 0},
      {kActuarialInterest, 365, {y2009, y2010}, 365, 1105.1557816162326, 365, 0},
      {kActuarialInterest, 999, {y2009, y2010}, 365, 1105.1709180756477, 365, 0},
      // Equal dates: the start value.
      {kActuarialInterest, 12, {y2009, y2009}, 365, 1000, 0, 0},
  };
  for (const Case& c : cases) {
    const calculations::ActuarialInterestTerms t{InterestTestTerms(c.code, c.span),
                                                 calculations::YearLength{c.yearLength}};
    const calculations::ActuarialInterestResults r =
        c.simple ? calculations::SimpleInterestDates(t) : calculations::ActuarialInterestDates(t);
    const char* kind = c.simple ? "simple" : "actuarial";
    EXPECT_NEAR(r.endValue, c.endValue, 1e-9) << kind << " code " << c.code << " year " << c.yearLength;
    EXPECT_DOUBLE_EQ(r.interest, r.endValue - 1000) << kind << " code " << c.code;
    EXPECT_EQ(r.count.fullPeriods, c.fullPeriods) << kind << " code " << c.code;
    EXPECT_EQ(r.count.stubDays, c.stubDays) << kind << " code " << c.code;
    EXPECT_EQ(r.count.continuous, c.code == 999) << kind << " code " << c.code;
  }
}

TEST(InterestCalculationTerms, TheRoundingModeRoundsTheEndValueBeforeTheInterest) {
  // 1,000 (1 + 0.1 / 12)^6 = 1,051.053313320165 over half a year on 30-day months.
  struct Case {
    std::int32_t mode, decimals;
    double endValue;
  };
  // A code that names no mode, which only a document brings, leaves an end value of 0 and the
  // whole start value as the interest lost, as the window has always shown.
  const Case cases[] = {{0, 2, 1051.053313320165}, {1, 2, 1051.05}, {2, 2, 1051.06}, {3, 2, 1051.05},
                        {2, 4, 1051.0534},         {1, 0, 1051},    {4, 2, 0},       {-1, 2, 0}};
  for (const Case& c : cases) {
    calculations::CompoundInterestTerms t;
    t.dates = InterestTestTerms(12, {InterestTestDay(15, 1, 2009), InterestTestDay(15, 7, 2009)});
    t.dates.roundingMode = calculations::RoundingMode{c.mode};
    t.dates.decimals = c.decimals;
    t.dayCount = calculations::DayCount::k30360;
    const calculations::CompoundInterestResults r = calculations::CompoundInterestDates(t);
    EXPECT_NEAR(r.endValue, c.endValue, 1e-9) << "mode " << c.mode << ", " << c.decimals << " decimals";
    EXPECT_NEAR(r.interest, c.endValue - 1000, 1e-9) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(r.yearFraction, 0.5);
    EXPECT_FALSE(r.actual);
    EXPECT_EQ(r.interestDays, 180);
  }
  // The same rounding under the actuarial count: 1,046.342... up to cents.
  calculations::ActuarialInterestTerms t{
      InterestTestTerms(4, {InterestTestDay(15, 1, 2009), InterestTestDay(1, 7, 2009)}),
      calculations::YearLength::k365Days};
  t.dates.roundingMode = calculations::RoundingMode::kUp;
  EXPECT_DOUBLE_EQ(calculations::ActuarialInterestDates(t).endValue, 1046.35);
}

TEST(InterestCalculationTerms, CompoundInterestUnderEachCompoundingAndDayCount) {
  struct Case {
    std::int32_t code, dayCount;
    calculations::DateSpan span;
    double endValue, yearFraction;
    bool actual;
    std::int32_t interestDays, leapDays;
  };
  const std::int32_t jan15 = InterestTestDay(15, 1, 2009);
  const std::int32_t jul15 = InterestTestDay(15, 7, 2009);
  const std::int32_t feb2008 = InterestTestDay(1, 2, 2008);
  const std::int32_t mar2008 = InterestTestDay(1, 3, 2008);
  const Case cases[] = {
      // Half a year on 30-day months: never (simple), daily, monthly, yearly.
      {0, 3, {jan15, jul15}, 1050, 0.5, false, 180, 0},
      {365, 3, {jan15, jul15}, 1051.2638972285847, 0.5, false, 180, 0},
      {12, 3, {jan15, jul15}, 1051.053313320165, 0.5, false, 180, 0},
      {1, 3, {jan15, jul15}, 1048.8088481701516, 0.5, false, 180, 0},
      // Over a year fraction "continuously" compounds 999 times a year: 1,000 ((1 + 0.1 / 999)^999)^0.5.
      {999, 3, {jan15, jul15}, 1051.268465746367, 0.5, false, 180, 0},
      // February 2008 yearly: act/365 F 29/365, act/360 29/360, 30/360 30/360, act/365 NL 28/365.
      {1, 0, {feb2008, mar2008}, 1007.6013341962571, 29.0 / 365, true, 29, 1},
      {1, 1, {feb2008, mar2008}, 1007.7073140945472, 29.0 / 360, true, 29, 1},
      {1, 3, {feb2008, mar2008}, 1007.9741404289038, 30.0 / 360, false, 30, 1},
      {1, 21, {feb2008, mar2008}, 1007.338259875826, 28.0 / 365, true, 28, 1},
      // Act/365 NL leaves no day out when 29 February ends the span.
      {1, 21, {InterestTestDay(1, 3, 2007), InterestTestDay(29, 2, 2008)}, 1100, 1, true, 365, 1},
      {12, 2, {InterestTestDay(29, 2, 2008), InterestTestDay(29, 2, 2008)}, 1000, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    calculations::CompoundInterestTerms t;
    t.dates = InterestTestTerms(c.code, c.span);
    t.dayCount = calculations::DayCount{c.dayCount};
    const calculations::CompoundInterestResults r = calculations::CompoundInterestDates(t);
    EXPECT_NEAR(r.endValue, c.endValue, 1e-9) << "code " << c.code << " day count " << c.dayCount;
    EXPECT_NEAR(r.yearFraction, c.yearFraction, 1e-15) << "code " << c.code << " day count " << c.dayCount;
    EXPECT_EQ(r.actual, c.actual) << "day count " << c.dayCount;
    EXPECT_EQ(r.interestDays, c.interestDays) << "day count " << c.dayCount;
    EXPECT_EQ(r.leapDays, c.leapDays) << "day count " << c.dayCount;
  }
}

TEST(InterestCalculationTerms, TheActualDayCountsAreTheSixOfTheActualGroup) {
  // The day-count pop-up's first group (act/act, act/act EUR, act/365 F, act/365 L, act/365 NL,
  // act/360) counts actual days; the 30-day groups and a code that names no day count do not.
  struct Case {
    std::int32_t code;
    bool actual;
  };
  const Case cases[] = {{2, true},   {22, true}, {0, true},   {23, true},  {21, true},  {1, true},  {3, false},
                        {4, false},  {5, false}, {6, false},  {12, false}, {8, false},  {9, false}, {10, false},
                        {11, false}, {7, false}, {13, false}, {20, false}, {24, false}, {-1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(calculations::CountsActualDays(calculations::DayCount{c.code}), c.actual) << "code " << c.code;
}

TEST(InterestCalculationTerms, TheFactorsOfEachFamily) {
  struct Case {
    double rate;
    std::int32_t periods, family, compounding;
    std::int32_t count;
    double factors[4];
  };
  const Case cases[] = {
      {0.1, 10, 0, 0, 2, {0.3855432894295314, 2.5937424601000023, 0, 0}},
      {0.1, 10, 1, 0, 4, {0.16274539488251152, 6.144567105704685, 0.06274539488251152, 15.937424601000023}},
      {0.1, 10, 2, 0, 2, {3.7254605117488486, 22.891342114093714, 0, 0}},
      {0.1, 1, 1, 0, 4, {1.1, 1 / 1.1, 1, 1}},
      // Continuously: v = e^(-i n), the series on e^i - 1 per period.
      {0.1, 1, 0, 1, 2, {0.9048374180359595, 1.1051709180756477, 0, 0}},
      {0.1, 10, 1, 1, 4, {0.16637794263573688, 6.010412102458626, 0.061207024560089175, 16.337993999663606}},
      {0.1, 10, 2, 1, 2, {3.6885648760817773, 22.169794971905713, 0, 0}},
      // A family not known has no factors.
      {0.1, 10, 3, 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const calculations::FactorResults r =
        calculations::Factors({c.rate, c.periods, c.family, calculations::FactorCompounding{c.compounding}});
    ASSERT_EQ(r.count, c.count) << "family " << c.family;
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(r.factors[k], c.factors[k], 1e-12 * (1 + c.factors[k]))
          << "family " << c.family << " compounding " << c.compounding << " factor " << k;
  }
}
