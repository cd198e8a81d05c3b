/*
 * Builds the growth table of one amount: a start row holding only the amount, then a row for each
 * of the DetailPeriods steps with interest, future value and present value. No row depends on the
 * one before it, so rounding does not build up from row to row. The Detail fields of the shared
 * CXCalcValues are overwritten on each pass and end with the last row's figures.
 */
#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kAmount = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kFutureValue = 4;
constexpr std::int32_t kPresentValue = 5;
}  // namespace

// Every row is computed from the amount with the factors of its whole span, as the results
// are, so the last row repeats the results.
void SinglePayment(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const double amount = cv.InputPayment;
  const double rate = cv.PeriodicRate;
  const std::int32_t type = cv.CompoundingType;
  const std::int32_t decimals = cv.Precision;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  WriteValue(s, 1, kAmount, amount, decimals);

  for (std::int32_t k = 1; k <= n; ++k) {
    s.progress.increment(k);
    // Row k spans k * PeriodFactor periods: with a factor of 12, k = 3 gives 36. The present-value
    // factor gets this span converted to an integer, the future-value factor gets it as a double.
    const double periods = k * cv.PeriodFactor;
    cv.DetailPresentValue = amount * MCalcsFinancial::factorSinglePaymentPresentValue(rate, platform::CInt32(periods), type);
    cv.DetailFutureValue = amount * MCalcsFinancial::factorSinglePaymentFutureValue(rate, periods, type);
    cv.DetailInterest = cv.DetailFutureValue - amount;
    WritePeriodColumn(s, k + 1, k);
    WriteValue(s, k + 1, kInterest, cv.DetailInterest, decimals);
    WriteValue(s, k + 1, kFutureValue, cv.DetailFutureValue, decimals);
    WriteValue(s, k + 1, kPresentValue, cv.DetailPresentValue, decimals);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
