// The coupon bond's schedules against their formulas, evaluated apart from the program (python3):
// a 6 % coupon paid twice a year, two years from 15 March 2009 to redemption at 100, at a
// required yield of 5 %. The book value on each coupon day is the present value of what is left
// at 2.5 % a period, 3 / 1.025 + ... + 103 / 1.025^k: 101.880987, 101.428012, 100.963712,
// 100.487805 and 100; the Macaulay duration sum t PV(t) / price over the times 0.5, 1, 1.5 and
// 2 years at the yield made effective a year, 1.025^2 - 1, is 1.915209045 years (the
// spreadsheet's DURATION(settlement, maturity, 6 %, 5 %, 2, 0)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calculations/bondschedules.h"
#include "dates/daynumbers.h"

namespace bondschedules_test {

namespace C = calculations;
using C::CellKind;

C::CouponBondTerms WorkedExample() {
  C::CouponBondTerms t;
  t.settlementDay = MDates::DaynumberFromDayMonthYear(15, 3, 2009);
  t.redemptionDay = MDates::DaynumberFromDayMonthYear(15, 3, 2011);
  t.couponsPerYear = C::PeriodsPerYear::kSemiannually;
  t.couponRate = 0.06;
  t.faceValue = 100;
  t.redemptionValue = 100;
  t.requiredYield = 0.05;
  return t;
}

TEST(BondBookValueSchedule, TheBookValueIsThePresentValueOfWhatIsLeft) {
  const C::CouponBondTerms t = WorkedExample();
  C::QuietRun run;
  const C::Schedule s = C::BondBookValueSchedule(t, C::BondBookValue(t), 6, run);
  const double book[] = {101.88098710400494, 101.42801178160506, 100.96371207614516, 100.48780487804878, 100.0};
  const std::int32_t days[][2] = {{15, 3}, {15, 9}, {15, 3}, {15, 9}, {15, 3}};
  ASSERT_EQ(s.RowCount(), 5);
  for (std::int32_t k = 0; k < 5; ++k) {
    EXPECT_EQ(s.Cell(k, 0),
              C::ScheduleCell::Date(MDates::DaynumberFromDayMonthYear(days[k][0], days[k][1], 2009 + k / 2)))
        << "row " << k;
    EXPECT_NEAR(s.Cell(k, 4).value, book[k], 1e-9) << "row " << k;
    EXPECT_EQ(s.Cell(k, 4).decimals, 6) << "row " << k;
    if (k == 0) continue;
    EXPECT_EQ(s.Cell(k, 1), C::ScheduleCell::Amount(3, 6)) << "row " << k;
    EXPECT_NEAR(s.Cell(k, 2).value, 0.025 * book[k - 1], 1e-9) << "row " << k;
    EXPECT_NEAR(s.Cell(k, 3).value, book[k] - book[k - 1], 1e-9) << "row " << k;
  }
}

TEST(BondDurationSchedule, TheTotalsRowHoldsTheMacaulayDuration) {
  const C::CouponBondTerms t = WorkedExample();
  C::QuietRun run;
  const C::Schedule s = C::BondDurationSchedule(t, C::BondDuration(t), 7, 2, run);
  ASSERT_EQ(s.RowCount(), 6);
  EXPECT_EQ(s.Cell(0, 0), C::ScheduleCell::Factor(0, 2));
  const double price = 101.88098710400494;
  for (std::int32_t k = 1; k <= 4; ++k) {
    const double time = 0.5 * k;
    const double flow = k == 4 ? 103 : 3;
    const double pv = flow / std::pow(1.025, 2 * time);
    EXPECT_NEAR(s.Cell(k, 0).value, time, 1e-12) << "row " << k;
    EXPECT_NEAR(s.Cell(k, 1).value, flow, 1e-12) << "row " << k;
    EXPECT_NEAR(s.Cell(k, 2).value, pv, 1e-9) << "row " << k;
    EXPECT_NEAR(s.Cell(k, 3).value, pv / price, 1e-9) << "row " << k;
    EXPECT_NEAR(s.Cell(k, 4).value, time * pv / price, 1e-9) << "row " << k;
  }
  EXPECT_EQ(s.Cell(5, 0), C::ScheduleCell::Marked(C::CellMark::Totals));
  EXPECT_NEAR(s.Cell(5, 1).value, 112, 1e-9);
  EXPECT_NEAR(s.Cell(5, 2).value, price, 1e-9);
  EXPECT_NEAR(s.Cell(5, 3).value, 1, 1e-12);
  EXPECT_NEAR(s.Cell(5, 4).value, 1.915209044857622, 1e-9);
  EXPECT_EQ(s.Cell(5, 4).decimals, 7);
}

}  // namespace bondschedules_test
