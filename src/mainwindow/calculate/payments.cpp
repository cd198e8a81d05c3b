#include "mainwindow/calculate/payments.h"

#include <algorithm>

#include "controls/custom/malerts.h"
#include "engine/calcsfinancial.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"

namespace calculate {

namespace {
namespace F = MCalcsFinancial;
constexpr std::int32_t kPaymentsRate = 0;
constexpr std::int32_t kPaymentsTerm = 3;
constexpr std::int32_t kPayment = 4;
constexpr std::int32_t kGradient = 5;

constexpr std::int32_t kNoGradient = 0;
constexpr std::int32_t kAmountGradient = 2;

void ReadTerms(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kPaymentsRate);
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
  cv.InputYearsPeriods = CountInput(w, kPaymentsTerm);
  cv.InputPayment = NumberInput(w, kPayment);
}

void WriteResults(WMain& w, double paid) {
  const CXCalcValues& cv = *w.cv;
  const std::int32_t d = cv.Precision;
  w.BevelButtonResult(0).SetResult(AmountResult(w, cv.PresentValue, d));
  w.BevelButtonResult(1).SetResult(AmountResult(w, cv.FutureValue, d));
  w.BevelButtonResult(2).SetResult(AmountResult(w, paid, d));
  w.BevelButtonResult(3).SetResult(AmountResult(w, cv.Interest, d));
}

// Payment k is P + (k - 1) G. False, with nothing computed, when the last one is below zero.
bool AmountGradient(WMain& w, double n) {
  CXCalcValues& cv = *w.cv;
  const double i = cv.PeriodicRate;
  const double P = cv.InputPayment;
  const double G = cv.InputGradient;
  const std::int32_t count = WholeNumber(n);
  if (P + G * (n - 1) < 0) return false;
  cv.FactorConversion = F::factorLinearGradientConversion(i, count, cv.CompoundingType);
  cv.FactorPresentValue = F::factorUniformSeriesPresentValue(i, count, cv.CompoundingType);
  cv.PresentValue = P * cv.FactorPresentValue;
  cv.GradientValue = G * cv.FactorConversion * cv.FactorPresentValue;
  if (n > 1) cv.PresentValue += cv.GradientValue;
  cv.FactorFutureValue = F::factorUniformSeriesFutureValue(i, count, cv.CompoundingType);
  cv.FutureValue = P * cv.FactorFutureValue;
  cv.GradientValue = G * cv.FactorConversion * cv.FactorFutureValue;
  if (n > 1) cv.FutureValue += cv.GradientValue;
  cv.Sum = F::sumFiniteLinearProgression(P, G, count);
  return true;
}

// Payment k is P (1 + g)^(k - 1), g the change in percent a payment period.
void PercentGradient(WMain& w, double n) {
  CXCalcValues& cv = *w.cv;
  const double i = cv.PeriodicRate;
  const double g = cv.InputGradient / 100.0;
  const std::int32_t count = WholeNumber(n);
  cv.FactorPresentValue = F::factorGeometricGradientPresentValue(i, g, count, cv.CompoundingType);
  cv.PresentValue = cv.InputPayment * cv.FactorPresentValue;
  cv.FactorConversion = F::factorSinglePaymentFutureValue(i, n, cv.CompoundingType);
  cv.FutureValue = cv.PresentValue * cv.FactorConversion;
  cv.Sum = F::sumFiniteGeometricProgression(cv.InputPayment, g, count);
}

void EqualPayments(WMain& w, double n) {
  CXCalcValues& cv = *w.cv;
  const std::int32_t count = WholeNumber(n);
  cv.FactorPresentValue = F::factorUniformSeriesPresentValue(cv.PeriodicRate, count, cv.CompoundingType);
  cv.FactorFutureValue = F::factorUniformSeriesFutureValue(cv.PeriodicRate, count, cv.CompoundingType);
  cv.PresentValue = cv.InputPayment * cv.FactorPresentValue;
  cv.FutureValue = cv.InputPayment * cv.FactorFutureValue;
  cv.Sum = cv.InputPayment * n;
}
}  // namespace

void SinglePayment(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadTerms(w);
  w.CalculateParameters();
  const double n = cv.Periods * cv.PeriodFactor;
  const double P = cv.InputPayment;
  cv.PresentValue = P * F::factorSinglePaymentPresentValue(cv.PeriodicRate, WholeNumber(n), cv.CompoundingType);
  cv.FutureValue = P * F::factorSinglePaymentFutureValue(cv.PeriodicRate, n, cv.CompoundingType);
  cv.Interest = cv.FutureValue - P;
  cv.Precision = AmountDecimals(w, {kPayment}, cv.PresentValue);
  WriteResults(w, P);
}

void PeriodicPayments(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadTerms(w);
  const std::int32_t type = w.values->GradientType;
  cv.InputGradient = type == kNoGradient ? 0 : NumberInput(w, kGradient);
  w.CalculateParameters();
  const double n = cv.Periods * cv.PeriodFactor;
  if (type == kNoGradient) {
    EqualPayments(w, n);
    cv.Precision = AmountDecimals(w, {kPayment}, cv.PresentValue);
  } else if (type == kAmountGradient) {
    if (!AmountGradient(w, n)) {
      // Emptied through the field model, so that the window handles it as typing: the field
      // turns invalid and the outputs are reset. The flag is set after it, since that handler
      // may run the calculation's guard, which clears it.
      w.FieldInput(kGradient).SetText("");
      cv.ErrorNegativePayment = true;
      MAlerts::ShowMainAlert(1);
      return;
    }
    cv.Precision = AmountDecimals(w, {kPayment, kGradient}, cv.PresentValue);
  } else {
    PercentGradient(w, n);
    cv.Precision = AmountDecimals(w, {kPayment}, cv.PresentValue);
  }
  cv.Interest = cv.FutureValue - cv.Sum;
  WriteResults(w, cv.Sum);
}

}  // namespace calculate
