// The effective-rate table, the one-row table of interest between dates and the Greeks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "calculations/interestschedules.h"
#include "calculations/optionschedules.h"
#include "calculations/rateschedules.h"
#include "finance/optionblackscholes.h"
#include "mainwindow/details/schedulebench.h"

namespace {
namespace C = calculations;
// Checks three tables whose number of rows is set by their kind: eleven compounding frequencies,
// one row of interest between dates, and five Greeks. The inputs are handed straight to the
// schedule functions through a bench job. InterestDates fills in the results itself, so the tests
// decide the interest and period counts and look at how the row presents them.
struct FixedTables : ::testing::Test, ScheduleBench {
  // 15 January to 20 July 2009 at 4.5 %: the interest and the whole periods and odd days.
  void InterestDates(double interest, std::int32_t periods, std::int32_t odd, bool continuous) {
    C::InterestDatesTerms t;
    t.span = {MDates::DaynumberFromDayMonthYear(15, 1, 2009), MDates::DaynumberFromDayMonthYear(20, 7, 2009)};
    t.rate = 0.045;
    t.decimals = 2;
    C::ActuarialInterestResults r;
    r.interest = interest;
    r.count.fullPeriods = periods;
    r.count.stubDays = odd;
    r.count.continuous = continuous;
    WriteJob([t, r](const C::ScheduleStart&, C::ScheduleRun&) { return C::InterestDatesSchedule(t, r); });
  }
};
}  // namespace

TEST_F(FixedTables, EffectiveRatesForElevenFrequencies) {
  WriteJob([](const C::ScheduleStart&, C::ScheduleRun&) { return C::EffectiveRatesSchedule(0.12, 4); });
  ASSERT_EQ(field.ListCount(), 11);
  const char* frequencies[] = {"1", "2", "4", "6", "12", "24", "26", "52", "360", "365", "\u221E"};
  for (std::int32_t row = 1; row <= 11; ++row) EXPECT_EQ(Cell(row, 1), frequencies[row - 1]) << "row " << row;
  // One compounding a year returns the nominal 12 %. Twice a year gives 1.06^2 - 1 = 12.36 %,
  // monthly 1.01^12 - 1 = 12.6825 %, and the continuous limit e^0.12 - 1 = 12.7497 %.
  EXPECT_EQ(Cell(1, 2), "12.0000");
  EXPECT_EQ(Cell(2, 2), "12.3600");
  EXPECT_EQ(Cell(5, 2), "12.6825");
  EXPECT_EQ(Cell(11, 2), "12.7497");
  // The tolerance is half a unit of the fourth decimal, the most that rounding the shown
  // percentage can add.
  EXPECT_NEAR(Value(9, 2), 100 * (std::pow(1 + 0.12 / 360, 360) - 1), 0.00005);
  EXPECT_NEAR(Value(10, 2), 100 * (std::pow(1 + 0.12 / 365, 365) - 1), 0.00005);
}

TEST_F(FixedTables, InterestBetweenDatesRepeatsTheDatesPeriodsRateAndInterest) {
  // Sets the decimals of the rate, 4.500; the interest follows the terms' own two decimals, so
  // 1234.5678 shows as 1,234.57.
  MGlobalsAndConstants::gPercentageRounding = 3;
  InterestDates(1234.5678, 6, 5, false);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Cell(1, 1), DateText(15, 1, 2009));
  EXPECT_EQ(Cell(1, 2), DateText(20, 7, 2009));
  EXPECT_EQ(Cell(1, 3), "6/5");
  EXPECT_EQ(Cell(1, 4), "4.500");
  EXPECT_EQ(Cell(1, 5), "1,234.57");
  InterestDates(1234.5678, 0, 0, true);
  // With continuous compounding the counts are replaced by dashes, not shown as 0/0.
  EXPECT_EQ(Cell(1, 3), "-/-");
  // The counts are grouped as the results show them.
  InterestDates(10, 1234, 5, false);
  EXPECT_EQ(Cell(1, 3), "1,234/5");
}

TEST_F(FixedTables, TheGreeksShowVegaAndRhoPerPointAndThetaPerDay) {
  OptionBlackScholes o;
  // The Greeks go in unscaled. The table divides vega and rho by 100, so 37.524 shows as
  // 0.375240000, and theta by 365.
  o.greekCallDelta = 0.6368;
  o.greekPutDelta = -0.3632;
  o.greekGamma = 0.01876;
  o.greekVega = 37.524;
  o.greekCallTheta = -6.414;
  o.greekPutTheta = -1.658;
  o.greekCallRho = 53.232;
  o.greekPutRho = -41.890;
  WriteJob([o](const C::ScheduleStart&, C::ScheduleRun&) { return C::OptionGreeksSchedule(o); });
  ASSERT_EQ(field.ListCount(), 5);
  const char* labels[] = {"Delta", "Gamma", "Vega", "Theta", "Rho"};
  for (std::int32_t row = 1; row <= 5; ++row) EXPECT_EQ(Cell(row, 1), labels[row - 1]);
  EXPECT_EQ(Cell(1, 2), "0.636800000");
  EXPECT_EQ(Cell(1, 3), "-0.363200000");
  // Gamma and vega have one value for both options, so the call and put columns must agree.
  EXPECT_EQ(Cell(2, 2), Cell(2, 3));
  EXPECT_EQ(Cell(3, 2), Cell(3, 3));
  EXPECT_EQ(Cell(3, 2), "0.375240000");
  EXPECT_NEAR(Value(4, 2), -6.414 / 365, 5e-10);
  EXPECT_NEAR(Value(4, 3), -1.658 / 365, 5e-10);
  EXPECT_EQ(Cell(5, 2), "0.532320000");
  EXPECT_EQ(Cell(5, 3), "-0.418900000");
}
