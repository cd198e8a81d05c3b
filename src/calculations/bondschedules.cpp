/*
 * Turns a coupon bond's calculated results into tables with one row per coupon. Both functions
 * take the number of coupons left and the coupon from the results record and replay the arithmetic
 * from there, so terms and results must belong to the same bond. The run is reset with the coupon
 * count, asked in the loop whether to stop, and told it is done only when the table is complete; a
 * stopped table is returned as far as it got.
 */
#include "calculations/bondschedules.h"

#include <cmath>

#include "dates/datestepping.h"
#include "dates/daycount.h"
#include "finance/calcsfinancial.h"

namespace calculations {

namespace {
constexpr std::int32_t kBondDiscreteType = Code(CompoundingType::kDiscrete);
}  // namespace

Schedule BondBookValueSchedule(const CouponBondTerms& t, const BondBookValueResults& r, std::int32_t decimals,
                               ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = r.couponsLeft;
  const std::int32_t f = PerYear(t.couponsPerYear);
  const double coupon = r.coupon;
  s.SetRowCount(n + 1);
  run.Reset(n);
  double balance = r.bookValue;
  s.Set(1, 1, ScheduleCell::Date(r.previousCouponDay));
  // Nothing is paid or earned in the opening row; it only shows the book value the first period
  // starts from.
  for (std::int32_t column = 2; column <= 4; ++column) s.Set(1, column, ScheduleCell::Amount(0, decimals));
  s.Set(1, 5, ScheduleCell::Amount(balance, decimals));
  for (std::int32_t i = 1; i <= n; ++i) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    // The nominal yield is split evenly over the periods. At 6 % with two coupons a year, 950
    // earns 28.50; a coupon of 25 leaves an adjustment of 3.50 and a balance of 953.50. The
    // balance itself is not rounded between rows.
    const double interest = balance * (t.requiredYield / f);
    const double adjustment = interest - coupon;
    balance += adjustment;
    run.Increment(i + 2);
    // Coupon days are counted back from redemption, so the step count n - i falls to 0 in the last
    // row.
    s.Set(i + 1, 1, ScheduleCell::Date(MDates::PreviousCouponDay(t.redemptionDay, f, n - i)));
    s.Set(i + 1, 2, ScheduleCell::Amount(coupon, decimals));
    s.Set(i + 1, 3, ScheduleCell::Amount(interest, decimals));
    s.Set(i + 1, 4, ScheduleCell::Amount(adjustment, decimals));
    s.Set(i + 1, 5, ScheduleCell::Amount(balance, decimals));
  }
  run.Done();
  return s;
}

Schedule BondDurationSchedule(const CouponBondTerms& t, const BondDurationResults& r, std::int32_t decimals,
                              std::int32_t timeDecimals, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = r.couponsLeft;
  const std::int32_t f = PerYear(t.couponsPerYear);
  const double coupon = r.coupon;
  const double price = r.price;
  s.SetRowCount(n + 2);
  run.Reset(n);
  s.Set(1, 1, ScheduleCell::Factor(0, timeDecimals));
  // Times are in years, so the discount rate must be effective a year too: 6 % compounded twice a
  // year becomes 1.03 squared less 1, or 6.09 %.
  const double rate = MCalcsFinancial::iper(t.requiredYield, f, 1, kBondDiscreteType);
  double cashFlows = 0;
  double presentValues = 0;
  double weights = 0;
  double duration = 0;
  // Writes one cash flow's row and adds it to the four totals. Weights are taken over the price
  // from the results, not over the sum built here.
  const auto flow = [&](std::int32_t row, double time, double amount) {
    const double presentValue = amount / std::pow(1 + rate, time);
    cashFlows += amount;
    presentValues += presentValue;
    weights += presentValue / price;
    duration += time * presentValue / price;
    s.Set(row, 1, ScheduleCell::Factor(time, timeDecimals));
    s.Set(row, 2, ScheduleCell::Amount(amount, decimals));
    s.Set(row, 3, ScheduleCell::Amount(presentValue, decimals));
    s.Set(row, 4, ScheduleCell::Factor(presentValue / price, decimals));
    s.Set(row, 5, ScheduleCell::Factor(time * presentValue / price, decimals));
  };
  // Stops one coupon short, because the last coupon is paid together with the redemption value
  // below. With one coupon left the loop does not run.
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    const std::int32_t couponDay = MDates::PreviousCouponDay(t.redemptionDay, f, n - i);
    const double time = MDaycount::Daycount(DayCount::k30360, t.settlementDay, couponDay);
    run.Increment(i + 1);
    flow(i + 1, time, coupon);
  }
  const double time = MDaycount::Daycount(DayCount::k30360, t.settlementDay, t.redemptionDay);
  run.Increment(n + 3);
  flow(n + 1, time, coupon + t.redemptionValue);

  // Row 1 is time 0 and rows 2 to n + 1 hold the flows: with 4 coupons left, the totals stand in
  // row 6.
  const std::int32_t totals = n + 2;
  s.Set(totals, 1, ScheduleCell::Marked(CellMark::Totals));
  s.Set(totals, 2, ScheduleCell::Amount(cashFlows, decimals));
  s.Set(totals, 3, ScheduleCell::Amount(presentValues, decimals));
  s.Set(totals, 4, ScheduleCell::Factor(weights, decimals));
  s.Set(totals, 5, ScheduleCell::Factor(duration, decimals));
  run.Done();
  return s;
}

}  // namespace calculations
