// The capitalized cost and the depreciation schedules from their terms, with no window. The
// expected values were computed independently: the capitalized cost in Python from
// cost + (cost - salvage) / ((1 + i)^life - 1) + maintenance / i; the classic schedules from the
// spreadsheet functions SLN, SYD and DDB and, for the sinking fund, from the sinking-fund factor
// i / ((1 + i)^life - 1) grown year by year; the MACRS schedules from the published percentage
// tables (5-year 200 % half-year; 27.5-year real property placed in service in month 7).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calculations/assets.h"

namespace {
using calculations::ClassicDepreciationMethod;

std::int32_t DepreciationCodeOf(ClassicDepreciationMethod m) { return static_cast<std::int32_t>(m); }
}  // namespace

TEST(AssetsCalculations, CapitalizedCost) {
  struct Case {
    double salvage, maintenance;
    std::int32_t life, units;
    bool defined;
    double cost;
    bool perUnitApplicable;
    double perUnit;
  };
  // A cost of 10,000.00 at 10 %.
  for (const Case& c :
       {Case{0, 0, 10, 0, true, 16274.539488251152, false, 0}, Case{10000, 500, 10, 100, true, 15000, true, 150},
        Case{0, 0, 3, 0, true, 40211.480362537724, false, 0},
        // A life of 0 has no replacement fund.
        Case{0, 500, 0, 100, false, 0, true, 0}, Case{0, 500, 0, 0, false, 0, false, 0}}) {
    const calculations::CapitalizedCostResults r =
        calculations::CapitalizedCost({0.10, 10000, c.life, c.salvage, c.maintenance, c.units});
    EXPECT_EQ(r.defined, c.defined) << "life " << c.life;
    EXPECT_NEAR(r.capitalizedCost, c.cost, 1e-9) << "life " << c.life;
    EXPECT_EQ(r.perUnitApplicable, c.perUnitApplicable) << "units " << c.units;
    EXPECT_NEAR(r.perUnit, c.perUnit, 1e-12) << "units " << c.units;
  }
}

TEST(AssetsCalculations, ClassicScheduleOfEachMethod) {
  struct Case {
    ClassicDepreciationMethod method;
    double figure;
    // Depreciation of years 1 to 5, or (sinking fund) the accumulated depreciation.
    std::vector<double> years;
  };
  const Case cases[] = {
      {ClassicDepreciationMethod::kStraightLine, 0, {1800, 1800, 1800, 1800, 1800}},
      {ClassicDepreciationMethod::kSumOfTheYearsDigits, 0, {3000, 2400, 1800, 1200, 600}},
      {ClassicDepreciationMethod::kDecliningBalance, 2, {4000, 2400, 1440, 864, 296}},
      {ClassicDepreciationMethod::kDecliningBalance, 1.5, {3000, 2100, 1470, 1029, 720.3}},
      {ClassicDepreciationMethod::kSinkingFund, 0.10, {1474.18, 3095.77, 4879.53, 6841.66, 9000}},
  };
  for (const Case& c : cases) {
    // 10,000.00 down to 1,000.00 over 5 years, amounts to cents.
    const calculations::DepreciationResults r =
        calculations::DepreciationClassic({DepreciationCodeOf(c.method), 10000, 5, 1000, c.figure, 2});
    EXPECT_FALSE(r.percentageSolved);
    const std::vector<double>& got = c.method == ClassicDepreciationMethod::kSinkingFund
                                         ? r.schedule.depreciationaccumulated
                                         : r.schedule.depreciationyear;
    ASSERT_GE(got.size(), 6u) << DepreciationCodeOf(c.method);
    for (std::size_t year = 1; year <= 5; ++year)
      EXPECT_NEAR(got[year], c.years[year - 1], 1e-9)
          << "method " << DepreciationCodeOf(c.method) << " " << c.figure << ", year " << year;
  }
}

TEST(AssetsCalculations, TheFixedPercentageReachesTheSalvageValue) {
  struct Case {
    double salvage;
    double percentage;
  };
  // 1 - (salvage / cost)^(1 / life), in percent.
  for (const Case& c : {Case{1000, 36.90426555198067}, Case{0, 100}}) {
    const calculations::DepreciationResults r = calculations::DepreciationClassic(
        {DepreciationCodeOf(ClassicDepreciationMethod::kFixedPercentage), 10000, 5, c.salvage, 0.10, 2});
    EXPECT_TRUE(r.percentageSolved);
    EXPECT_NEAR(r.fixedPercentage, c.percentage, 1e-9) << c.salvage;
  }
}

TEST(AssetsCalculations, TheScheduleRoundsToTheDecimalsGiven) {
  // 10,000 over 3 years, whole amounts: the last year takes the remainder.
  const calculations::DepreciationResults r = calculations::DepreciationClassic(
      {DepreciationCodeOf(ClassicDepreciationMethod::kStraightLine), 10000, 3, 0, 0, 0});
  ASSERT_GE(r.schedule.depreciationyear.size(), 4u);
  EXPECT_EQ(std::vector<double>(r.schedule.depreciationyear.begin(), r.schedule.depreciationyear.begin() + 4),
            (std::vector<double>{0, 3333, 3333, 3334}));
}

TEST(AssetsCalculations, MACRSSchedules) {
  calculations::MACRSDepreciationTerms t;
  t.method = 10;
  t.cost = 10000;
  t.recoveryYears = 5;
  t.convention = calculations::MACRSConvention::kMidYear;
  t.start = 1;
  t.amountDecimals = 2;
  calculations::DepreciationResults r = calculations::DepreciationMACRS(t);
  EXPECT_EQ(r.schedule.depreciationyear, (std::vector<double>{0, 2000, 3200, 1920, 1152, 1152, 576}));
  EXPECT_FALSE(r.percentageSolved);

  // Real property takes the mid-month convention whatever convention is given.
  for (const auto convention : {calculations::MACRSConvention::kMidYear, calculations::MACRSConvention::kMidQuarter}) {
    const std::int32_t code = calculations::Code(convention);
    t.method = calculations::kMACRSRealProperty;
    t.cost = 100000;
    t.recoveryYears = 27.5;
    t.convention = convention;
    t.start = 7;
    r = calculations::DepreciationMACRS(t);
    EXPECT_EQ(r.schedule.convention, calculations::Code(calculations::MACRSConvention::kMidMonth)) << code;
    ASSERT_GE(r.schedule.depreciationyear.size(), 3u);
    EXPECT_NEAR(r.schedule.depreciationyear[1], 1666.67, 1e-9) << code;
    EXPECT_NEAR(r.schedule.depreciationyear[2], 3636.36, 1e-9) << code;
  }
}
