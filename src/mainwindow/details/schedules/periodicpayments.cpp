#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"

namespace schedules {

namespace {
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFutureValue = 4;
constexpr std::int32_t kPresentValue = 5;
constexpr std::int32_t kChangeByPercentage = 1;  // values.GradientType

namespace F = MCalcsFinancial;

// The payments grow by g = change / 100 each time: a geometric series.
void GeometricRow(CXCalcValues& cv, std::int32_t paid, std::int32_t paidBefore) {
  const double i = cv.PeriodicRate;
  const double a = cv.InputPayment;
  const double g = cv.InputGradient / 100;
  const std::int32_t t = cv.CompoundingType;
  cv.FactorPresentValue = F::factorGeometricGradientPresentValue(i, g, paid, t);
  cv.FactorConversion = F::factorSinglePaymentFutureValue(i, paid, t);
  cv.DetailPaid = F::sumFiniteGeometricProgression(a, g, paid);
  cv.DetailPayment = cv.DetailPaid - F::sumFiniteGeometricProgression(a, g, paidBefore);
  cv.DetailPresentValue = a * cv.FactorPresentValue;
  cv.DetailFutureValue = a * cv.FactorPresentValue * cv.FactorConversion;
}

// The payments change by the amount G each time (no change is G = 0): a uniform series plus
// an arithmetic gradient, whose term enters once a row holds more than the first payment. At a
// rate of 0 the factors divide 0 by 0 and the cells show what the formatter gives for that.
void ArithmeticRow(CXCalcValues& cv, double change, std::int32_t paid, std::int32_t paidBefore) {
  const double i = cv.PeriodicRate;
  const double a = cv.InputPayment;
  const std::int32_t t = cv.CompoundingType;
  cv.FactorConversion = F::factorLinearGradientConversion(i, paid, t);
  cv.FactorFutureValue = F::factorUniformSeriesFutureValue(i, paid, t);
  cv.DetailPaid = F::sumFiniteLinearProgression(a, change, paid);
  cv.DetailPayment = cv.DetailPaid - F::sumFiniteLinearProgression(a, change, paidBefore);
  cv.DetailGradient = change * cv.FactorConversion * cv.FactorFutureValue;
  cv.DetailFutureValue = a * cv.FactorFutureValue;
  if (paid > 1) cv.DetailFutureValue += cv.DetailGradient;
  cv.DetailPresentValue = cv.DetailFutureValue * F::factorSinglePaymentPresentValue(i, paid, t);
}
}  // namespace

void PeriodicPayments(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t decimals = cv.Precision;
  const bool percentage = s.values.GradientType == kChangeByPercentage;
  const double change = s.values.GradientType == 0 ? 0.0 : cv.InputGradient;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);

  for (std::int32_t k = 1; k <= cv.Periods; ++k) {
    s.progress.increment(k);
    const std::int32_t paid = platform::CInt32(k * cv.PeriodFactor);
    const std::int32_t paidBefore = platform::CInt32((k - 1) * cv.PeriodFactor);
    if (percentage) GeometricRow(cv, paid, paidBefore);
    else ArithmeticRow(cv, change, paid, paidBefore);
    WritePeriodColumn(s, k + 1, k);
    WriteValue(s, k + 1, kPayments, cv.DetailPayment, decimals);
    WriteValue(s, k + 1, kTotalPaid, cv.DetailPaid, decimals);
    WriteValue(s, k + 1, kFutureValue, cv.DetailFutureValue, decimals);
    WriteValue(s, k + 1, kPresentValue, cv.DetailPresentValue, decimals);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
