#include <string>

#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "formatting/standardstrings.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"

namespace schedules {

namespace {
namespace F = MCalcsFinancial;

constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kPaid = 3;
constexpr std::int32_t kFutureValue = 4;
constexpr std::int32_t kPresentValue = 5;
// A perpetuity has no last payment: the schedule always stops after this many payment rows.
constexpr std::int32_t kPaymentRows = 50;

// Payment row i (from 1) of the series growing by a percentage: n payments made so far, n0
// before the row, m periods from the start to the row's last payment.
void PercentRow(CXCalcValues& cv, std::int32_t n, std::int32_t n0, std::int32_t m) {
  const double g = cv.InputGradient / 100;
  const double r = cv.PeriodicRate;
  cv.FactorPresentValue = F::factorGeometricGradientPresentValue(r, g, n, cv.CompoundingType);
  cv.FactorConversion = F::factorSinglePaymentFutureValue(r, static_cast<double>(n), cv.CompoundingType);
  cv.DetailPaid = F::sumFiniteGeometricProgression(cv.InputPayment, g, n);
  cv.DetailPayment = cv.DetailPaid - F::sumFiniteGeometricProgression(cv.InputPayment, g, n0);
  cv.DetailFutureValue = cv.InputPayment * cv.FactorPresentValue * cv.FactorConversion;
  cv.DetailPresentValue = cv.DetailFutureValue * F::factorSinglePaymentPresentValue(r, m, cv.CompoundingType);
}

// The same for a level series or one growing by an amount. The gradient-conversion factor of a
// single period is 1 and adds no gradient.
void AmountRow(CXCalcValues& cv, std::int32_t n, std::int32_t n0, std::int32_t m) {
  const double G = cv.InputGradient;
  const double r = cv.PeriodicRate;
  cv.FactorConversion = F::factorLinearGradientConversion(r, n, cv.CompoundingType);
  cv.FactorFutureValue = F::factorUniformSeriesFutureValue(r, n, cv.CompoundingType);
  cv.DetailPaid = F::sumFiniteLinearProgression(cv.InputPayment, G, n);
  cv.DetailPayment = cv.DetailPaid - F::sumFiniteLinearProgression(cv.InputPayment, G, n0);
  cv.DetailGradient = G * cv.FactorConversion * cv.FactorFutureValue;
  cv.DetailFutureValue = cv.InputPayment * cv.FactorFutureValue;
  if (n > 1) cv.DetailFutureValue += cv.DetailGradient;
  cv.DetailPresentValue = cv.DetailFutureValue * F::factorSinglePaymentPresentValue(r, m, cv.CompoundingType);
}
}  // namespace

// Row k shows period k - 1 and the date k - 1 payment periods on, one payment period per row
// whatever the term's unit, while each payment row gathers cv.PeriodFactor payments.
void Perpetuity(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t d = cv.InputDefermentPeriods;
  const std::int32_t decimals = cv.Precision;
  const double perRow = cv.PeriodFactor;
  const bool percent = s.values.GradientType == 1;
  const std::int32_t rows = d + kPaymentRows + 2;

  s.table.SetRowCount(rows);
  s.progress.reset(rows);
  for (std::int32_t k = 1; k <= d; ++k) {
    s.progress.increment(k);
    WritePaymentPeriodColumn(s, k, k - 1);
    for (std::int32_t column = kPayments; column <= kPresentValue; ++column) WriteValue(s, k, column, 0, decimals);
  }

  for (std::int32_t i = 1; i <= kPaymentRows; ++i) {
    const std::int32_t k = d + i;
    const std::int32_t n = platform::CInt32(i * perRow);
    const std::int32_t n0 = platform::CInt32((i - 1) * perRow);
    const std::int32_t m = platform::CInt32((i - 1 + d) * perRow);
    if (percent) PercentRow(cv, n, n0, m);
    else AmountRow(cv, n, n0, m);
    s.progress.increment(d + i + 2);
    WritePaymentPeriodColumn(s, k, k - 1);
    WriteValue(s, k, kPayments, cv.DetailPayment, decimals);
    WriteValue(s, k, kPaid, cv.DetailPaid, decimals);
    WriteValue(s, k, kFutureValue, cv.DetailFutureValue, decimals);
    WriteValue(s, k, kPresentValue, cv.DetailPresentValue, decimals);
  }

  // What each column tends to as the payments go on without end.
  WriteTextRow(s, rows - 1, "...");
  const std::string inf = StandardStrings::sINF();
  WriteFirstColumn(s, rows, inf, inf);
  if (percent) {
    if (cv.InputGradient < 0) {
      WriteValue(s, rows, kPayments, 0, decimals);
      WriteValue(s, rows, kPaid, cv.Sum, decimals);
    } else {
      s.table.SetCell(rows, kPayments, inf);
      s.table.SetCell(rows, kPaid, inf);
    }
    s.table.SetCell(rows, kFutureValue, inf);
    if (s.window.results[0].find(inf) != std::string::npos) s.table.SetCell(rows, kPresentValue, inf);
    else WriteValue(s, rows, kPresentValue, cv.PresentValue, decimals);
  } else {
    if (s.values.GradientType == 0) WriteValue(s, rows, kPayments, cv.DetailPayment, decimals);
    else s.table.SetCell(rows, kPayments, inf);
    s.table.SetCell(rows, kPaid, inf);
    s.table.SetCell(rows, kFutureValue, inf);
    WriteValue(s, rows, kPresentValue, cv.PresentValue, decimals);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
