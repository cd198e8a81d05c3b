// Interest over a variable-rate table from typed terms, without a window. Every expected figure
// is worked out by hand in the comments: a piece of d days grows by (1 + e)^(d / 365) under
// act/365 F and by (1 + r / m)^(m d / 360) under 30/360 (e the effective annual rate
// (1 + r / m)^m - 1, so whole years and, under 30/360, whole months of 30 days give round
// factors), or earns r x d / 365 (or / 360) on the start value with compounding never; each
// piece's grown amount is rounded to cents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calculations/interest.h"
#include "calculations/periodicterms.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"

namespace {
namespace C = calculations;

constexpr C::DayCount kAct365F = C::DayCount::kAct365Fixed;
constexpr C::DayCount kAct365NoLeap = C::DayCount::kAct365NoLeap;
constexpr C::DayCount kThirty360 = C::DayCount::k30360;

std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year) {
  return MDates::DaynumberFromDayMonthYear(day, month, year);
}

// Periods starting on the given days, the last day the end record; rates in percent.
C::RateTable Table(std::vector<std::int32_t> days, const std::vector<double>& rates) {
  C::RateTable t;
  days.insert(days.begin(), 0);
  t.startDays = days;
  t.ratesPercent = {0.0};
  t.ratesPercent.insert(t.ratesPercent.end(), rates.begin(), rates.end());
  t.ratesPercent.push_back(0.0);
  return t;
}

// A start value between two days, `added` on top of the table's rates, `code` compoundings a
// year (0 never), rounded to cents to the nearest.
C::InterestDatesTerms Terms(double startValue, std::int32_t from, std::int32_t to, double added = 0,
                            std::int32_t code = 1) {
  C::InterestDatesTerms t;
  t.rate = added;
  t.startValue = startValue;
  t.span = {from, to};
  t.periodsPerYear = C::PeriodsPerYear{code};
  t.decimals = 2;
  t.roundingMode = C::RoundingMode::kNearest;
  return t;
}

C::CompoundingType CompoundingOf(C::PeriodsPerYear p) {
  return p == C::PeriodsPerYear::kNever ? C::CompoundingType::kSimple : C::CompoundingType::kDiscrete;
}

C::RateTableGrowth Grow(const C::RateTable& table, const C::InterestDatesTerms& t, C::DayCount dayCount) {
  return C::GrowOverRateTable(table, t, dayCount, CompoundingOf(t.periodsPerYear));
}

// The days and interest of the periods startIndex to endIndex: "365/110.00 365/137.15 0/0.00".
std::string Pieces(const C::RateTablePieces& p) {
  std::string text;
  for (std::int32_t i = p.startIndex; i <= p.endIndex; ++i) {
    char interest[32];
    std::snprintf(interest, sizeof interest, "%.2f", p.interest.at(static_cast<std::size_t>(i)));
    text += (text.empty() ? "" : " ") + std::to_string(p.days.at(static_cast<std::size_t>(i))) + "/" + interest;
  }
  return text;
}

}  // namespace

TEST(RateTableGrowth, HandWorkedCasesOverThreePeriodsUnderBothDayCountFamilies) {
  // Act/365 F: periods of 365 days from day 1000 at 5 %, 6 % and 8 %, the end record on day 2095.
  const C::RateTable yearly = Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  // 30/360: periods from 1 January, 1 February and 1 March 2009 at 12 %, 24 % and 6 %, the end
  // record on 1 January 2010; each month counts 30 days.
  const C::RateTable monthly = Table({Day(1, 1, 2009), Day(1, 2, 2009), Day(1, 3, 2009), Day(1, 1, 2010)}, {12, 24, 6});
  // 30/360: periods from 1 January, 1 March and 1 July 2008 at 4 %, 6 % and 9 %, the end record
  // on 1 January 2009.
  const C::RateTable seasons = Table({Day(1, 1, 2008), Day(1, 3, 2008), Day(1, 7, 2008), Day(1, 1, 2009)}, {4, 6, 9});
  struct Case {
    const char* what;
    C::RateTable table;
    C::DayCount dayCount;
    C::InterestDatesTerms terms;
    std::int32_t startIndex, endIndex;
    const char* pieces;
    double value;
  };
  const Case cases[] = {
      // 2000 x 1.055 = 2110.00; 2110 x 1.065 = 2247.15; 2247.15 x 1.085 = 2438.15775, to cents
      // 2438.16 (interest 191.01). The end day is the end record's: the last period runs to it.
      {"act/365 F, yearly, 0.5 % added", yearly, kAct365F, Terms(2000, 1000, 2095, 0.005), 1, 3,
       "365/110.00 365/137.15 365/191.01", 2438.16},
      // Compounding never: 1000 x 5 % = 50.00, 1000 x 6 % = 60.00, 1000 x 8 % x 100 / 365 =
      // 21.9178 -> 21.92; 1000 + 131.92.
      {"act/365 F, never", yearly, kAct365F, Terms(1000, 1000, 1830, 0, 0), 1, 3, "365/50.00 365/60.00 100/21.92",
       1131.92},
      // Monthly at 12 %, 24 %, 6 %: one month each, 10000 x 1.01 = 10100.00, x 1.02 = 10302.00,
      // x 1.005 = 10353.51.
      {"30/360, monthly", monthly, kThirty360, Terms(10000, Day(1, 1, 2009), Day(1, 4, 2009), 0, 12), 1, 3,
       "30/100.00 30/202.00 30/51.51", 10353.51},
      // Compounding never from 15 January to 15 September 2008 on 30-day months: 46 days to 1
      // March (2 x 30 - 14), 120 to 1 July, 74 to 15 September (2 x 30 + 14); 3600 x 4 % x 46 /
      // 360 = 18.40, 3600 x 6 % x 120 / 360 = 72.00, 3600 x 9 % x 74 / 360 = 66.60; 3600 + 157.00.
      {"30/360, never", seasons, kThirty360, Terms(3600, Day(15, 1, 2008), Day(15, 9, 2008), 0, 0), 1, 3,
       "46/18.40 120/72.00 74/66.60", 3757.00},
  };
  for (const Case& c : cases) {
    const C::RateTableGrowth g = Grow(c.table, c.terms, c.dayCount);
    EXPECT_NEAR(g.value, c.value, 1e-9) << c.what;
    EXPECT_EQ(g.pieces.startIndex, c.startIndex) << c.what;
    EXPECT_EQ(g.pieces.endIndex, c.endIndex) << c.what;
    EXPECT_EQ(Pieces(g.pieces), c.pieces) << c.what;
    // One entry per record, the table's own periods and rates handed on for the schedule.
    EXPECT_EQ(g.pieces.days.size(), c.table.startDays.size()) << c.what;
    EXPECT_EQ(g.pieces.days[0], 0) << c.what;
    EXPECT_EQ(g.pieces.startDays, c.table.startDays) << c.what;
    EXPECT_EQ(g.pieces.ratesPercent, c.table.ratesPercent) << c.what;
  }
}

TEST(RateTableGrowth, TheRateAddedRaisesEveryTableRateAndNeverEarnsOnTheStartValueOnly) {
  const C::RateTable table = Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  // Yearly: 2000 x 1.055 = 2110.00, 2110 x 1.065 = 2247.15; the end day opens period 3.
  C::RateTableGrowth g = Grow(table, Terms(2000, 1000, 1730, 0.005), kAct365F);
  EXPECT_NEAR(g.value, 2247.15, 1e-9);
  EXPECT_EQ(Pieces(g.pieces), "365/110.00 365/137.15 0/0.00");
  // Compounding never: 2000 x 5.5 % = 110.00 and 2000 x 6.5 % = 130.00, both on the start value.
  g = Grow(table, Terms(2000, 1000, 1730, 0.005, 0), kAct365F);
  EXPECT_NEAR(g.value, 2240.00, 1e-9);
  EXPECT_EQ(Pieces(g.pieces), "365/110.00 365/130.00 0/0.00");
}

TEST(RateTableGrowth, PiecesFollowThePeriodsOfTheDays) {
  const C::RateTable table = Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  struct Case {
    const char* what;
    std::int32_t start, end;
    std::int32_t startIndex, endIndex;
    const char* pieces;
    double result;
  };
  const Case cases[] = {
      // 2000 x 1.05^(100/365)
      {"one period", 1100, 1200, 1, 1, "100/26.91", 2026.91},
      // 2000 x 1.05^(265/365) = 2072.12, then x 1.06^(35/365)
      {"two neighbouring periods", 1100, 1400, 1, 2, "265/72.12 35/11.61", 2083.73},
      {"a start on a period's first day", 1365, 1400, 2, 2, "35/11.21", 2011.21},
      {"an end on a period's first day", 1100, 1365, 1, 2, "265/72.12 0/0.00", 2072.12},
      {"equal start and end", 1500, 1500, 2, 2, "0/0.00", 2000.00},
  };
  for (const Case& c : cases) {
    const C::RateTableGrowth g = Grow(table, Terms(2000, c.start, c.end), kAct365F);
    EXPECT_NEAR(g.value, c.result, 1e-9) << c.what;
    EXPECT_EQ(g.pieces.startIndex, c.startIndex) << c.what;
    EXPECT_EQ(g.pieces.endIndex, c.endIndex) << c.what;
    EXPECT_EQ(Pieces(g.pieces), c.pieces) << c.what;
  }
}

TEST(RateTableGrowth, ActualNoLeapLeavesOutTheTwentyNinthOfFebruary) {
  const C::RateTable table = Table({Day(1, 1, 2008), Day(1, 1, 2009), Day(1, 1, 2010)}, {5, 6});
  // 1 February to 1 June 2008: 121 days less 29 February.
  EXPECT_EQ(Grow(table, Terms(1000, Day(1, 2, 2008), Day(1, 6, 2008)), kAct365NoLeap).pieces.days[1], 120);
  // Across the new year the 29 February 2008 lies in the first piece only: 335 - 1 days at 5 %,
  // 1000 x 1.05^(334/365) = 1045.66; 59 days at 6 %, 1045.66 x 1.06^(59/365) = 1055.56.
  EXPECT_EQ(Pieces(Grow(table, Terms(1000, Day(1, 2, 2008), Day(1, 3, 2009)), kAct365NoLeap).pieces),
            "334/45.66 59/9.90");
}

TEST(RateTableGrowth, ThirtyDayPiecesAddUpToTheSpan) {
  const C::RateTable table = Table({Day(1, 1, 2008), Day(1, 3, 2008), Day(1, 1, 2009)}, {5, 6});
  const C::RateTablePieces p = Grow(table, Terms(1000, Day(15, 1, 2008), Day(15, 5, 2008)), kThirty360).pieces;
  // 15 January to 1 March: 2 x 30 - 14 = 46; 1 March to 15 May: 2 x 30 + 14 = 74.
  EXPECT_EQ(p.days[1], 46);
  EXPECT_EQ(p.days[2], 74);
  EXPECT_EQ(p.days[1] + p.days[2], C::InterestDays(kThirty360, false, Day(15, 1, 2008), Day(15, 5, 2008)));
}

TEST(RateTableGrowth, InterestDaysAgreeWithTheDayCountOfTheSpan) {
  struct Case {
    std::int32_t code;
    bool actual;
    std::int32_t from, to;
    std::int32_t days;
  };
  const Case cases[] = {
      {0, true, Day(1, 2, 2008), Day(1, 6, 2008), 121},
      {21, true, Day(1, 2, 2008), Day(1, 6, 2008), 120},
      // A 29 February on the end day is not left out, one on the start day is.
      {21, true, Day(1, 3, 2007), Day(29, 2, 2008), 365},
      {21, true, Day(29, 2, 2008), Day(1, 3, 2009), 365},
      {3, false, Day(15, 1, 2008), Day(15, 5, 2008), 120},
      {3, false, Day(31, 1, 2008), Day(31, 3, 2008), 60},
      // 13 / 360 x 360 is 12.999999999999998: truncated it would lose the day.
      {4, false, Day(1, 1, 2008), Day(14, 1, 2008), 13},
      {4, false, Day(1, 1, 2008), Day(3, 3, 2008), 62},
  };
  for (const Case& c : cases) {
    const std::int32_t days = C::InterestDays(C::DayCount{c.code}, c.actual, c.from, c.to);
    EXPECT_EQ(days, c.days) << "code " << c.code << " from day " << c.from << " to day " << c.to;
    // The code's own year fraction gives the same days.
    const double perYear = c.actual ? 365.0 : 360.0;
    EXPECT_NEAR(MDaycount::Daycount(C::DayCount{c.code}, c.from, c.to) * perYear, days, 1e-9) << "code " << c.code;
  }
}

TEST(RateTableGrowth, ARoundingCodeWithoutAModeLeavesEachPieceAtZero) {
  // A document's rounding code that names no mode: each grown piece is 0, as the window has
  // always shown it, so the first piece loses the start value and the value stays at 0.
  const C::RateTable table = Table({1000, 1365, 1730}, {5, 6});
  C::InterestDatesTerms t = Terms(1000, 1000, 1730);
  t.roundingMode = C::RoundingMode{9};
  const C::RateTableGrowth g = Grow(table, t, kAct365F);
  EXPECT_EQ(Pieces(g.pieces), "365/-1000.00 365/0.00");
  EXPECT_EQ(g.value, 0);
}

TEST(RateTableGrowth, DaysOutsideTheTableStayWithinItsArrays) {
  const C::RateTable table = Table({1000, 1365, 1730}, {5, 6});
  // Before the first period: counted in period 1 from the start day.
  C::RateTableGrowth g = Grow(table, Terms(1000, 900, 1365), kAct365F);
  EXPECT_NEAR(g.value, 1000 * std::pow(1.05, 465.0 / 365), 0.005);
  EXPECT_EQ(g.pieces.startIndex, 1);
  // At and beyond the table's end: the last period runs on to the end day.
  for (std::int32_t end : {1730, 1800, 100000}) {
    g = Grow(table, Terms(1000, 1000, end), kAct365F);
    EXPECT_EQ(g.pieces.endIndex, 2) << "end day " << end;
    EXPECT_EQ(g.pieces.days[2], end - 1365) << "end day " << end;
  }
  g = Grow(table, Terms(1000, 5000, 6000), kAct365F);
  EXPECT_EQ(g.pieces.startIndex, 2);
  EXPECT_EQ(g.pieces.endIndex, 2);
}

TEST(RateTableGrowth, TablesWithoutPeriodsReadNothingOutside) {
  // Before any table was read: record 0 only.
  C::RateTableGrowth g = Grow(C::RateTable{}, Terms(1000, 1000, 2000), kAct365F);
  EXPECT_EQ(g.value, 1000);
  EXPECT_LT(g.pieces.endIndex, g.pieces.startIndex);
  EXPECT_EQ(g.pieces.days.size(), 1u);
  // The end record alone: its one period is index 1.
  g = Grow(C::RateTable{{0, 1000}, {0, 5}}, Terms(1000, 1000, 1365), kAct365F);
  EXPECT_NEAR(g.value, 1050, 1e-9);
  EXPECT_EQ(g.pieces.startIndex, 1);
  EXPECT_EQ(g.pieces.endIndex, 1);
}

TEST(RateTableGrowth, CompoundInterestBetweenDatesTakesTheTablesValueAndHandsOnItsPieces) {
  C::CompoundInterestTerms t;
  t.dates = Terms(2000, 1000, 2095, 0.005);
  t.dayCount = kAct365F;
  t.table = Table({1000, 1365, 1730, 2095}, {5, 6, 8});
  const C::CompoundInterestResults r = C::CompoundInterestDates(t);
  // As worked out above: 2438.16, the interest the sum of the pieces' 110.00 + 137.15 + 191.01.
  EXPECT_NEAR(r.endValue, 2438.16, 1e-9);
  EXPECT_NEAR(r.interest, 438.16, 1e-9);
  ASSERT_TRUE(r.pieces.has_value());
  EXPECT_EQ(Pieces(*r.pieces), "365/110.00 365/137.15 365/191.01");
  // The span's own counts as at a fixed rate: 1095 days, three years.
  EXPECT_EQ(r.interestDays, 1095);
  EXPECT_DOUBLE_EQ(r.yearFraction, 3);
  // At a fixed rate there are no pieces.
  t.table.reset();
  EXPECT_FALSE(C::CompoundInterestDates(t).pieces.has_value());
}

// The compound interest between dates hands the window's compounding type to the table: it alone
// decides whether a piece earns on the start value or on the value reached so far. The table of
// the cases above, yearly at 5 %, 6 % and 8 % under act/365 F, from 2000:
// - simple: 2000 x 5 % = 100.00, 2000 x 6 % = 120.00, 2000 x 8 % = 160.00; 2380.00.
// - discrete, compounding never (simple interest within a piece, the pieces compounded at the
//   period starts) or annually, which agree over whole years: 2000 x 1.05 = 2100.00,
//   2100 x 1.06 = 2226.00, 2226 x 1.08 = 2404.08.
// - continuous, which the arithmetic reads as 999 compoundings a year, a piece growing by
//   (1 + r / 999)^999 (e^r less about r^2 / 1998 of it): 2000 x 1.0512698 = 2102.5396 -> 2102.54,
//   x 1.0618346 = 2232.5498 -> 2232.55, x 1.0832836 = 2418.4848 -> 2418.48.
TEST(RateTableGrowth, CompoundInterestBetweenDatesGrowsOverTheTableAsItsCompoundingTypeSays) {
  struct Case {
    const char* what;
    C::CompoundingType type;
    std::int32_t code;
    const char* pieces;
    double value;
  };
  const Case cases[] = {
      {"simple", C::CompoundingType::kSimple, 0, "365/100.00 365/120.00 365/160.00", 2380.00},
      {"discrete, never", C::CompoundingType::kDiscrete, 0, "365/100.00 365/126.00 365/178.08", 2404.08},
      {"discrete, annually", C::CompoundingType::kDiscrete, 1, "365/100.00 365/126.00 365/178.08", 2404.08},
      {"continuous", C::CompoundingType::kContinuous, 999, "365/102.54 365/130.01 365/185.93", 2418.48},
  };
  for (const Case& c : cases) {
    C::CompoundInterestTerms t;
    t.dates = Terms(2000, 1000, 2095, 0, c.code);
    t.dayCount = kAct365F;
    t.table = Table({1000, 1365, 1730, 2095}, {5, 6, 8});
    t.compoundingType = c.type;
    const C::CompoundInterestResults r = C::CompoundInterestDates(t);
    EXPECT_NEAR(r.endValue, c.value, 1e-9) << c.what;
    EXPECT_NEAR(r.interest, c.value - 2000, 1e-9) << c.what;
    ASSERT_TRUE(r.pieces.has_value()) << c.what;
    EXPECT_EQ(Pieces(*r.pieces), c.pieces) << c.what;
  }
}
