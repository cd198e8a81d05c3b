#include "mainwindow/calculate/rates.h"

#include <algorithm>

#include "engine/calcsfinancial.h"
#include "engine/globalsandconstants.h"
#include "engine/numberformatting.h"
#include "engine/ratesearch.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"
#include "texts/locmessage.h"

namespace calculate {

namespace {
namespace F = MCalcsFinancial;
constexpr std::int32_t kRatesRate = 0;
constexpr std::int32_t kTaxRate = 1;
constexpr std::int32_t kInflationRate = 2;
constexpr std::int32_t kRatesTerm = 3;
constexpr std::int32_t kFirstAmount = 4;
constexpr std::int32_t kSecondAmount = 5;
constexpr std::int32_t kRatesPercentKind = 1;
// Nominal rates from this one (5,000 %) have an effective rate too big to show.
constexpr double kLargestNominalRate = 50;

void ReadRate(WMain& w) {
  w.cv->InputRate = PercentInput(w, kRatesRate);
  w.cv->InputCompoundingPeriods = PeriodsInput(w, 0);
}

void WriteRate(WMain& w, std::int32_t k, double r) {
  w.BevelButtonResult(k).SetResult(PercentResult(w, r, w.cv->Precision));
}
}  // namespace

void EffectiveRates(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRate(w);
  cv.EAR = F::iper(cv.InputRate, cv.InputCompoundingPeriods, 1, cv.CompoundingType);
  cv.EPR = cv.InputRate / static_cast<double>(cv.InputCompoundingPeriods);
  cv.Precision = RateDecimals(w, kRatesRate, cv.EAR);
  WriteRate(w, 0, cv.EAR);
  if (cv.CompoundingType == 3) w.BevelButtonResult(1).SetResult(UndefinedResult(cv.PctString));
  else WriteRate(w, 1, cv.EPR);
}

void EquivalentRates(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRate(w);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
  cv.EQPR = F::iper(cv.InputRate, cv.InputCompoundingPeriods, cv.InputPaymentPeriods, cv.CompoundingType);
  cv.NAR = cv.EQPR * cv.InputPaymentPeriods;
  cv.Precision = RateDecimals(w, kRatesRate, cv.EQPR);
  WriteRate(w, 0, cv.NAR);
  WriteRate(w, 1, cv.EQPR);
}

void PeriodicToAnnualRates(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadRate(w);
  cv.NAR = cv.InputRate * cv.InputCompoundingPeriods;
  std::int32_t decimals = 0;
  if (cv.NAR < kLargestNominalRate) {
    cv.EAR = F::iper(cv.NAR, cv.InputCompoundingPeriods, 1, cv.CompoundingType);
    cv.Precision = RateDecimals(w, kRatesRate, cv.EAR);
    decimals = cv.Precision;
    WriteRate(w, 1, cv.EAR);
  } else {
    // The effective rate is not worked out, so the nominal rate takes its own decimals; the
    // record keeps the decimals of the last rate it holds.
    decimals = RateDecimals(w, kRatesRate, cv.NAR);
    w.BevelButtonResult(1).SetResult(LocMessage::TooBig());
  }
  w.BevelButtonResult(0).SetResult(PercentResult(w, cv.NAR, decimals));
}

void Inflation(WMain& w) {
  CXCalcValues& cv = *w.cv;
  cv.InputRate = PercentInput(w, kRatesRate);
  cv.InputTaxRate = PercentInput(w, kTaxRate);
  cv.InputInflationRate = PercentInput(w, kInflationRate);
  const auto real = [&cv](double rate) { return (rate - cv.InputInflationRate) / (1 + cv.InputInflationRate); };
  cv.EAR = cv.InputRate;
  cv.RealRate = real(cv.EAR);
  cv.PrecisionPct = std::max(MGlobalsAndConstants::gPercentageRounding,
                             MostTypedDecimals(w, {kRatesRate, kTaxRate, kInflationRate}));
  cv.Precision = MNumberFormatting::PrecisionFinal(100.0 * cv.RealRate, cv.PrecisionPct, kRatesPercentKind);
  WriteRate(w, 2, cv.RealRate);
  cv.EAR = cv.InputRate * (1 - cv.InputTaxRate);
  cv.RealRate = real(cv.EAR);
  WriteRate(w, 0, cv.EAR);
  WriteRate(w, 3, cv.RealRate);
}

void FindRate(WMain& w) {
  CXCalcValues& cv = *w.cv;
  const CXDocValues& values = *w.values;
  cv.InputCompoundingPeriods = PeriodsInput(w, 0);
  cv.InputPaymentPeriods = PeriodsInput(w, 1);
  cv.InputYearsPeriods = CountInput(w, kRatesTerm);
  const bool single = values.FindRatePaymentType == 0;
  const bool presentValueGiven = single || values.FindValueType == 1;
  if (presentValueGiven) cv.InputPresentValue = NumberInput(w, kFirstAmount);
  if (single) cv.InputFutureValue = NumberInput(w, kSecondAmount);
  else if (presentValueGiven) cv.InputPayment = NumberInput(w, kSecondAmount);
  else {
    cv.InputFutureValue = NumberInput(w, kFirstAmount);
    cv.InputPayment = NumberInput(w, kSecondAmount);
  }
  w.CalculateParameters();
  cv.Precision = MGlobalsAndConstants::gPercentageRounding;
  const double m = cv.InputCompoundingPeriods;
  const double p = cv.InputPaymentPeriods;
  if (single) {
    cv.PeriodFactor = values.DurationType == 0 ? 1 : p;
    cv.NAR = F::rateSinglePayment(cv.InputPresentValue, cv.InputFutureValue, m, cv.Periods / cv.PeriodFactor);
  } else {
    const std::int32_t n = WholeNumber(cv.InputYearsPeriods * cv.PeriodFactor);
    cv.NAR = values.FindValueType == 0 ? F::findRateMultipleFV(cv.InputPayment, cv.InputFutureValue, m, p, n)
                                       : F::findRateMultiplePV(cv.InputPayment, cv.InputPresentValue, m, p, n);
  }
  cv.EAR = F::iper(cv.NAR, cv.InputCompoundingPeriods, 1, cv.CompoundingType);
  for (std::int32_t k : {0, 1}) {
    if (cv.EAR < 0) w.BevelButtonResult(k).SetResult(UndefinedResult(cv.PctString));
    else WriteRate(w, k, k == 0 ? cv.NAR : cv.EAR);
  }
}

}  // namespace calculate
