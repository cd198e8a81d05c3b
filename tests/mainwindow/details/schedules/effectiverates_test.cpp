// The effective-rate table, the one-row table of interest between dates and the Greeks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "finance/optionblackscholes.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"

namespace {
struct FixedTables : ::testing::Test, ScheduleBench {};
}  // namespace

TEST_F(FixedTables, EffectiveRatesForElevenFrequencies) {
  cv.InputRate = 0.12;
  cv.Precision = 4;
  Write(schedules::EffectiveRates);
  ASSERT_EQ(field.ListCount(), 11);
  const char* frequencies[] = {"1", "2", "4", "6", "12", "24", "26", "52", "360", "365", "\u221E"};
  for (std::int32_t row = 1; row <= 11; ++row) EXPECT_EQ(Cell(row, 1), frequencies[row - 1]) << "row " << row;
  EXPECT_EQ(Cell(1, 2), "12.0000");
  EXPECT_EQ(Cell(2, 2), "12.3600");
  EXPECT_EQ(Cell(5, 2), "12.6825");
  EXPECT_EQ(Cell(11, 2), "12.7497");
  EXPECT_NEAR(Value(9, 2), 100 * (std::pow(1 + 0.12 / 360, 360) - 1), 0.00005);
  EXPECT_NEAR(Value(10, 2), 100 * (std::pow(1 + 0.12 / 365, 365) - 1), 0.00005);
}

TEST_F(FixedTables, InterestBetweenDatesRepeatsTheDatesPeriodsRateAndInterest) {
  window.dateDays[0] = MDates::DaynumberFromDayMonthYear(15, 1, 2009);
  window.dateDays[1] = MDates::DaynumberFromDayMonthYear(20, 7, 2009);
  window.results[2] = "6";
  window.results[3] = "5";
  cv.InputRate = 0.045;
  cv.Interest = 1234.5678;
  MGlobalsAndConstants::gPercentageRounding = 3;
  Write(schedules::InterestDates);
  ASSERT_EQ(field.ListCount(), 1);
  EXPECT_EQ(Cell(1, 1), DateText(15, 1, 2009));
  EXPECT_EQ(Cell(1, 2), DateText(20, 7, 2009));
  EXPECT_EQ(Cell(1, 3), "6/5");
  EXPECT_EQ(Cell(1, 4), "4.500");
  EXPECT_EQ(Cell(1, 5), "1,234.57");
  window.results[2] = "-";
  window.results[3] = "-";
  Write(schedules::InterestDates);
  EXPECT_EQ(Cell(1, 3), "-/-");
}

TEST_F(FixedTables, TheGreeksShowVegaAndRhoPerPointAndThetaPerDay) {
  cv.OptionBlackScholes = std::make_unique<OptionBlackScholes>();
  OptionBlackScholes& o = *cv.OptionBlackScholes;
  o.greekCallDelta = 0.6368;
  o.greekPutDelta = -0.3632;
  o.greekGamma = 0.01876;
  o.greekVega = 37.524;
  o.greekCallTheta = -6.414;
  o.greekPutTheta = -1.658;
  o.greekCallRho = 53.232;
  o.greekPutRho = -41.890;
  Write(schedules::OptionGreeks);
  ASSERT_EQ(field.ListCount(), 5);
  const char* labels[] = {"Delta", "Gamma", "Vega", "Theta", "Rho"};
  for (std::int32_t row = 1; row <= 5; ++row) EXPECT_EQ(Cell(row, 1), labels[row - 1]);
  EXPECT_EQ(Cell(1, 2), "0.636800000");
  EXPECT_EQ(Cell(1, 3), "-0.363200000");
  EXPECT_EQ(Cell(2, 2), Cell(2, 3));
  EXPECT_EQ(Cell(3, 2), Cell(3, 3));
  EXPECT_EQ(Cell(3, 2), "0.375240000");
  EXPECT_NEAR(Value(4, 2), -6.414 / 365, 5e-10);
  EXPECT_NEAR(Value(4, 3), -1.658 / 365, 5e-10);
  EXPECT_EQ(Cell(5, 2), "0.532320000");
  EXPECT_EQ(Cell(5, 3), "-0.418900000");
}
