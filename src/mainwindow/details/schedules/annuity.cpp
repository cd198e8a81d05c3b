/*
 * Tabulates an annuity by payment period: rows of zeros through the deferment, then one row per
 * payment with the total paid, the future value and the present value. Each payment row is
 * computed from the annuity factors and the number of payments made, not from the row above, so no
 * rounding error builds up down the table. The record's Detail fields are overwritten on the way
 * and end with the last row's values.
 */
#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFutureValue = 4;
constexpr std::int32_t kPresentValue = 5;

void ZeroRow(ScheduleContext& s, std::int32_t row) {
  for (std::int32_t column = kPayments; column <= kPresentValue; ++column) WriteValue(s, row, column, 0, s.cv.Precision);
}
}  // namespace

// Row k is payment period k - 1. With d = 0 the first payment falls on the start, so the first
// payment row is row 1 and overwrites the start row's zeros.
void Annuity(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const double payments = cv.DetailPeriods * cv.PeriodFactor;
  const std::int32_t deferment = cv.InputDefermentPeriods;
  // A deferment of 3 and 12 payments give 15 rows: zeros in rows 1 to 3, payments in rows 4 to 15.
  const std::int32_t rows = platform::CInt32(payments + deferment);
  const double payment = cv.Payment;
  const double rate = cv.PeriodicRate;
  const std::int32_t type = cv.CompoundingType;
  const std::int32_t decimals = cv.Precision;

  s.table.SetRowCount(rows);
  s.progress.reset(rows);
  WritePaymentPeriodColumn(s, 1, 0);
  ZeroRow(s, 1);
  for (std::int32_t k = 2; k <= deferment; ++k) {
    s.progress.increment(k);
    WritePaymentPeriodColumn(s, k, k - 1);
    ZeroRow(s, k);
  }
  for (std::int32_t k = deferment + 1; k <= deferment + payments; ++k) {
    s.progress.increment(k);
    // Counts payments, not periods: with a deferment of 3, row 4 is period 3 but holds payment 1.
    const std::int32_t made = k - deferment;
    cv.DetailFutureValue = payment * MCalcsFinancial::factorAnnuityFutureValue(rate, made, deferment, type);
    cv.DetailPresentValue = payment * MCalcsFinancial::factorAnnuityPresentValue(rate, made, deferment, type);
    cv.DetailPaid = payment * made;
    WritePaymentPeriodColumn(s, k, k - 1);
    WriteValue(s, k, kPayments, payment, decimals);
    WriteValue(s, k, kTotalPaid, cv.DetailPaid, decimals);
    WriteValue(s, k, kFutureValue, cv.DetailFutureValue, decimals);
    WriteValue(s, k, kPresentValue, cv.DetailPresentValue, decimals);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
