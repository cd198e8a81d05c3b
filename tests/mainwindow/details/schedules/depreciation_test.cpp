// The depreciation schedules: year rows copied from the depreciation object.
#include <gtest/gtest.h>

#include <cstdint>

#include "calculations/assetschedules.h"
#include "finance/depreciation.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/details/schedulebench.h"

namespace {
namespace C = calculations;

struct Depreciation : ::testing::Test, ScheduleBench {
  C::DepreciationResults results;
  OTDepreciation& Asset(std::int32_t type, double cost, double life) {
    results = C::DepreciationResults{};
    OTDepreciation& d = results.schedule;
    d.type = type;
    d.cost = cost;
    d.life = life;
    d.precision = 2;
    return d;
  }
  // The schedule of the asset, its amounts with `decimals`.
  void WriteYears(bool macrs, std::int32_t decimals) {
    results.schedule.precision = decimals;
    WriteJob([r = results, macrs](const C::ScheduleStart&, C::ScheduleRun& run) {
      return C::DepreciationSchedule(r, macrs, run);
    });
  }
};
}  // namespace

TEST_F(Depreciation, AOneYearLifeGivesTheStartRowAndOneYear) {
  Asset(0, 5000, 1).GenerateTable();
  WriteYears(false, 2);
  ASSERT_EQ(field.ListCount(), 2);
  EXPECT_EQ(C::DepreciationYears(results, false), 1);
  EXPECT_EQ(Cell(1, 1), "0");
  for (std::int32_t column = 2; column <= 4; ++column) EXPECT_EQ(Cell(1, column), "") << "column " << column;
  EXPECT_EQ(Cell(1, 5), "5,000.00");
  EXPECT_EQ(Cell(2, 1), "1");
  EXPECT_EQ(Cell(2, 3), "5,000.00");
  EXPECT_EQ(Cell(2, 5), "0.00");
  EXPECT_EQ(seam.shows, 0);
}

// The sum of the years' digits over four years writes off 4, 3, 2 and 1 tenths of the cost.
TEST_F(Depreciation, AmountsAndPercentagesTakeTheirOwnDecimals) {
  Asset(2, 10000, 4).GenerateTable();
  MGlobalsAndConstants::gPercentageRounding = 4;
  WriteYears(false, 0);
  ASSERT_EQ(field.ListCount(), 5);
  // Percentage, depreciation, accumulated, book value.
  const char* years[][4] = {{"40.0000", "4,000", "4,000", "6,000"},
                            {"30.0000", "3,000", "7,000", "3,000"},
                            {"20.0000", "2,000", "9,000", "1,000"},
                            {"10.0000", "1,000", "10,000", "0"}};
  for (std::int32_t year = 1; year <= 4; ++year)
    for (std::int32_t column = 2; column <= 5; ++column)
      EXPECT_EQ(Cell(year + 1, column), years[year - 1][column - 2]) << "year " << year << ", column " << column;
}

// The percentages of the five-year class under the half-year convention are those of the
// Internal Revenue Service's table A-1 (Publication 946): 20, 32, 19.2, 11.52, 11.52 and 5.76.
TEST_F(Depreciation, MacrsTwoHundredPercentOverFiveYearsShowsSixYears) {
  OTDepreciation& d = Asset(10, 10000, 5);
  d.convention = 0;
  d.GenerateTable();
  WriteYears(true, 0);
  ASSERT_EQ(field.ListCount(), 7);
  EXPECT_EQ(C::DepreciationYears(results, true), 6);
  const char* years[] = {"2,000", "3,200", "1,920", "1,152", "1,152", "576"};
  for (std::int32_t year = 1; year <= 6; ++year) EXPECT_EQ(Cell(year + 1, 3), years[year - 1]) << "year " << year;
  EXPECT_EQ(Cell(7, 5), "0");
}

TEST_F(Depreciation, TheClassicScheduleStopsAtTheLastYearOfTheLife) {
  OTDepreciation& d = Asset(0, 9000, 3);
  d.GenerateTable();
  // Figures beyond the life are never shown.
  d.depreciationyear.push_back(123);
  d.remainingbookvalue.push_back(-123);
  d.depreciationaccumulated.push_back(9123);
  d.depreciationpct.push_back(1);
  WriteYears(false, 2);
  EXPECT_EQ(field.ListCount(), 4);
  EXPECT_EQ(fakes.sound.beeps, 0);
}
