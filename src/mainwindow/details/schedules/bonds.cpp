#include <cmath>

#include "dates/datestepping.h"
#include "dates/datetexts.h"
#include "dates/daycount.h"
#include "finance/calcsfinancial.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"
#include "texts/locwindowmaindetails.h"

namespace schedules {

namespace {
constexpr std::int32_t kCode30360 = 3;
constexpr std::int32_t kDiscrete = 2;
}  // namespace

// The effective-interest method from the coupon day on or before settlement: each period's
// interest at the required yield, less the coupon, adjusts the book value, which ends at the
// redemption value up to rounding. Column 1 holds the coupon days, with no period alternative.
void BondBookValue(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t f = s.values.BondCouponFrequency;
  const double coupon = cv.BondCoupon;
  const std::int32_t decimals = cv.PrecisionAmt;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  cv.DetailBalance = cv.BondPreviousPeriodValue;
  s.table.SetCell(1, 1, MDates::DaynumberToDateString(cv.BondPreviousCouponDay));
  for (std::int32_t column = 2; column <= 4; ++column) WriteValue(s, 1, column, 0, decimals);
  WriteValue(s, 1, 5, cv.DetailBalance, decimals);
  for (std::int32_t i = 1; i <= n; ++i) {
    cv.DetailInterest = cv.DetailBalance * (cv.InputBondYield / f);
    cv.Sum = cv.DetailInterest - coupon;
    cv.DetailBalance += cv.Sum;
    s.progress.increment(i + 2);
    cv.BondPreviousCouponDay = MDates::PreviousCouponDay(cv.InputBondRedemptionDay, f, n - i);
    s.table.SetCell(i + 1, 1, MDates::DaynumberToDateString(cv.BondPreviousCouponDay));
    WriteValue(s, i + 1, 2, coupon, decimals);
    WriteValue(s, i + 1, 3, cv.DetailInterest, decimals);
    WriteValue(s, i + 1, 4, cv.Sum, decimals);
    WriteValue(s, i + 1, 5, cv.DetailBalance, decimals);
  }
  s.progress.done();
}

// Every remaining cash flow at its time in years from settlement (30/360), discounted at the
// effective annual yield: the present values add up to the price, the weights to 1 and time
// times weight to the Macaulay duration, shown in a totals row. Amounts show one decimal more
// than the amount decimals, as the duration results do; the record's decimals stay as they
// are, so that a second run shows the same.
void BondDuration(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t f = s.values.BondCouponFrequency;
  const double coupon = cv.BondCoupon;
  const double price = cv.Sum;
  const std::int32_t decimals = cv.PrecisionAmt + 1;
  const std::int32_t timeDecimals = MGlobalsAndConstants::gPercentageRounding;

  s.table.SetRowCount(n + 2);
  s.progress.reset(n);
  WriteValue(s, 1, 1, 0, timeDecimals);
  cv.DurationRate = MCalcsFinancial::iper(cv.InputBondYield, f, 1, kDiscrete);
  cv.DurationCashFlow = 0;
  cv.DurationPV = 0;
  cv.DurationWeight = 0;
  cv.Duration = 0;
  auto writeFlow = [&](std::int32_t row, double t, double flow) {
    cv.DetailInterest = flow / std::pow(1 + cv.DurationRate, t);
    cv.DurationCashFlow += flow;
    cv.DurationPV += cv.DetailInterest;
    cv.DurationWeight += cv.DetailInterest / price;
    cv.Duration += t * cv.DetailInterest / price;
    WriteValue(s, row, 1, t, timeDecimals);
    WriteValue(s, row, 2, flow, decimals);
    WriteValue(s, row, 3, cv.DetailInterest, decimals);
    WriteValue(s, row, 4, cv.DetailInterest / price, decimals);
    WriteValue(s, row, 5, t * cv.DetailInterest / price, decimals);
  };
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    cv.BondPreviousCouponDay = MDates::PreviousCouponDay(cv.InputBondRedemptionDay, f, n - i);
    const double t = MDaycount::Daycount(kCode30360, cv.InputBondSettlementDay, cv.BondPreviousCouponDay);
    s.progress.increment(i + 1);
    writeFlow(i + 1, t, coupon);
  }
  const double t = MDaycount::Daycount(kCode30360, cv.InputBondSettlementDay, cv.InputBondRedemptionDay);
  s.progress.increment(n + 3);
  writeFlow(n + 1, t, coupon + cv.InputBondRedemptionValue);

  const std::int32_t totals = n + 2;
  s.table.SetCell(totals, 1, LocWindowMainDetails::Totals());
  WriteValue(s, totals, 2, cv.DurationCashFlow, decimals);
  WriteValue(s, totals, 3, cv.DurationPV, decimals);
  WriteValue(s, totals, 4, cv.DurationWeight, decimals);
  WriteValue(s, totals, 5, cv.Duration, decimals);
  s.progress.done();
}

}  // namespace schedules
