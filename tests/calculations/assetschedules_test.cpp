// The depreciation schedule, typed terms to typed rows. Independent figures:
// - MACRS percentages of IRS Publication 946, Table A-1 (general depreciation system, half-year
//   convention): 200 % declining balance for the 3-, 5-, 7- and 10-year classes, 150 % for the
//   15- and 20-year classes, as published: two decimals (three for the 20-year class), whose
//   last is adjusted by one unit here and there so that every class adds up to 100 %;
// - the spreadsheet functions SLN(10000, 1000, 5) = 1,800 a year, SYD(10000, 1000, 5, y) =
//   9,000 (6 - y) / 15 and DDB(10000, 1000, 5, y, 2) = 4,000, 2,400, 1,440, 864 and 296 (the
//   last held to the salvage value).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calculations/assetschedules.h"

namespace assetschedules_test {

namespace C = calculations;
using C::CellKind;

TEST(DepreciationSchedule, MacrsPercentagesAreThoseOfTableA1) {
  struct Class {
    std::int32_t method;
    double years;
    std::vector<double> percent;
    double tolerance;
  };
  const Class classes[] = {
      {10, 3, {33.33, 44.45, 14.81, 7.41}, 0.0101},
      {10, 5, {20.00, 32.00, 19.20, 11.52, 11.52, 5.76}, 0.0101},
      {10, 7, {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}, 0.0101},
      {10, 10, {10.00, 18.00, 14.40, 11.52, 9.22, 7.37, 6.55, 6.55, 6.56, 6.55, 3.28}, 0.0101},
      {11,
       15,
       {5.00, 9.50, 8.55, 7.70, 6.93, 6.23, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 2.95},
       0.0101},
      {11,
       20,
       {3.750, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522, 4.462, 4.461, 4.462,
        4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 2.231},
       0.00101},
  };
  for (const Class& c : classes) {
    C::MACRSDepreciationTerms t;
    t.method = c.method;
    t.cost = 10000;
    t.recoveryYears = c.years;
    t.convention = C::MACRSConvention::kMidYear;
    t.amountDecimals = 2;
    const C::DepreciationResults r = C::DepreciationMACRS(t);
    C::QuietRun run;
    const C::Schedule s = C::DepreciationSchedule(r, true, run);
    const auto years = static_cast<std::int32_t>(c.percent.size());
    ASSERT_EQ(s.RowCount(), years + 1) << c.years << "-year class";
    EXPECT_EQ(s.Cell(0, 0), C::ScheduleCell::Count(0));
    EXPECT_EQ(s.Cell(0, 4), C::ScheduleCell::Amount(10000, 2));
    double accumulated = 0;
    for (std::int32_t y = 1; y <= years; ++y) {
      const double percent = c.percent[static_cast<std::size_t>(y - 1)];
      EXPECT_EQ(s.Cell(y, 0), C::ScheduleCell::Count(y));
      EXPECT_EQ(s.Cell(y, 1).kind, CellKind::Rate) << c.years << "-year class, year " << y;
      EXPECT_NEAR(s.Cell(y, 1).value, percent, c.tolerance) << c.years << "-year class, year " << y;
      EXPECT_NEAR(s.Cell(y, 2).value, 100 * percent, 100 * c.tolerance + 0.005) << c.years << "-year class, year " << y;
      accumulated += s.Cell(y, 2).value;
      EXPECT_NEAR(s.Cell(y, 3).value, accumulated, 1e-6) << c.years << "-year class, year " << y;
      EXPECT_NEAR(s.Cell(y, 4).value, 10000 - accumulated, 1e-6) << c.years << "-year class, year " << y;
    }
    EXPECT_NEAR(s.Cell(years, 4).value, 0, 1e-6) << c.years << "-year class";
  }
}

// 150 %, 2.5 years, mid-quarter, third quarter (Table A-17 prints 22.50, 46.50, 27.56 and 3.44):
// the recovery period ends 2.125 years after the first year, so the details show four years.
TEST(DepreciationSchedule, HalfYearClassPlacedInServiceLateShowsItsLastYear) {
  C::MACRSDepreciationTerms t;
  t.method = 11;
  t.cost = 100000;
  t.recoveryYears = 2.5;
  t.convention = C::MACRSConvention::kMidQuarter;
  t.start = 3;
  t.amountDecimals = 2;
  C::QuietRun run;
  const C::Schedule s = C::DepreciationSchedule(C::DepreciationMACRS(t), true, run);
  ASSERT_EQ(s.RowCount(), 5);
  const double percent[] = {22.50, 46.50, 27.56, 3.44};
  for (std::int32_t y = 1; y <= 4; ++y) {
    EXPECT_EQ(s.Cell(y, 0), C::ScheduleCell::Count(y));
    EXPECT_NEAR(s.Cell(y, 1).value, percent[y - 1], 0.0051) << "year " << y;
  }
  EXPECT_EQ(s.Cell(4, 2), C::ScheduleCell::Amount(3444.44, 2));
  EXPECT_NEAR(s.Cell(4, 3).value, 100000, 1e-6);
  EXPECT_NEAR(s.Cell(4, 4).value, 0, 1e-6);
}

TEST(DepreciationSchedule, ClassicMethodsAgreeWithSlnSydAndDdb) {
  struct Method {
    const char* name;
    std::int32_t method;
    double figure;
    std::vector<double> years;
  };
  const Method methods[] = {
      {"SLN", 0, 0, {1800, 1800, 1800, 1800, 1800}},
      {"SYD", 2, 0, {3000, 2400, 1800, 1200, 600}},
      {"DDB", 4, 2, {4000, 2400, 1440, 864, 296}},
  };
  for (const Method& m : methods) {
    C::ClassicDepreciationTerms t;
    t.method = m.method;
    t.cost = 10000;
    t.life = 5;
    t.salvage = 1000;
    t.figure = m.figure;
    t.amountDecimals = 2;
    C::QuietRun run;
    const C::Schedule s = C::DepreciationSchedule(C::DepreciationClassic(t), false, run);
    ASSERT_EQ(s.RowCount(), 6) << m.name;
    double book = 10000;
    for (std::int32_t y = 1; y <= 5; ++y) {
      const double depreciation = m.years[static_cast<std::size_t>(y - 1)];
      book -= depreciation;
      EXPECT_EQ(s.Cell(y, 2), C::ScheduleCell::Amount(depreciation, 2)) << m.name << ", year " << y;
      EXPECT_NEAR(s.Cell(y, 3).value, 10000 - book, 1e-6) << m.name << ", year " << y;
      EXPECT_NEAR(s.Cell(y, 4).value, book, 1e-6) << m.name << ", year " << y;
      EXPECT_NEAR(s.Cell(y, 1).value, depreciation / 100, 1e-9) << m.name << ", year " << y << ": percent of the cost";
      EXPECT_EQ(s.Cell(y, 2).decimals, 2) << m.name;
    }
  }
}

}  // namespace assetschedules_test
