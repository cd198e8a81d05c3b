// The effective-rate schedule against the spreadsheet's EFFECT(nominal, m) = (1 + r/m)^m - 1 and
// e^r - 1 for continuous compounding, evaluated apart from the program (python3, double
// precision).
#include <gtest/gtest.h>

#include <cstdint>

#include "calculations/rateschedules.h"

namespace rateschedules_test {

using calculations::CellKind;
using calculations::CellMark;

// Each row of the schedule is matched by position: column 0 holds the compounding frequency,
// column 1 the effective rate, and the order of the table below is the order the schedule must
// keep.
TEST(EffectiveRatesSchedule, EveryFrequencyAgreesWithTheSpreadsheetsEffect) {
  struct Row {
    std::int32_t m;  // 0: continuous
    double effectPercent;
  };
  // EFFECT(12 %, m) x 100.
  const Row rows[] = {{1, 12.00000000000001},    {2, 12.360000000000015},  {4, 12.550881000000015},
                      {6, 12.616241926400008},   {12, 12.682503013196978}, {24, 12.715977620538887},
                      {26, 12.71856220392602},   {52, 12.7340987166906},   {360, 12.747430687757145},
                      {365, 12.747461563840012}, {0, 12.749685157937574}};
  // The nominal rate goes in as a fraction and the cells come back in percent: m = 12 gives
  // 1.01^12 - 1 = 0.126825, expected as 12.6825.
  const calculations::Schedule s = calculations::EffectiveRatesSchedule(0.12, 4);
  ASSERT_EQ(s.RowCount(), 11);
  for (std::int32_t k = 0; k < 11; ++k) {
    const Row& row = rows[k];
    const calculations::ScheduleCell& frequency = s.Cell(k, 0);
    if (row.m == 0) {
      EXPECT_EQ(frequency.kind, CellKind::Mark) << "row " << k;
      EXPECT_EQ(frequency.mark, CellMark::Infinite) << "row " << k;
    } else {
      EXPECT_EQ(frequency.kind, CellKind::Count) << "row " << k;
      EXPECT_EQ(frequency.value, row.m) << "row " << k;
    }
    const calculations::ScheduleCell& rate = s.Cell(k, 1);
    EXPECT_EQ(rate.kind, CellKind::Rate) << "m " << row.m;
    EXPECT_EQ(rate.decimals, 4) << "m " << row.m << ": the decimals of the results";
    // The four decimals are only carried beside the value: 12.682503013 differs from a rounded
    // 12.6825 by 3e-6, far outside this tolerance, so a rounded value would fail.
    EXPECT_NEAR(rate.value, row.effectPercent, 1e-10) << "m " << row.m;
    EXPECT_FALSE(s.Cell(k, 2).written) << "m " << row.m;
  }
}

}  // namespace rateschedules_test
