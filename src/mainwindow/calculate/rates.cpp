/*
 * Turns the window's fields into the terms of the rate calculations, runs them and writes the
 * results back. Each entry point keeps the same order: read the inputs, calculate, settle one
 * number of decimals, then fill four result slots, with std::nullopt where there is nothing to
 * show. The three conversions share one reader for the rate and its compounding. EffectiveRates
 * also binds a schedule, while EquivalentRates and FindRate leave their payment frequency with the
 * window.
 */
#include "mainwindow/calculate/rates.h"

#include <algorithm>

#include "calculations/rates.h"
#include "calculations/rateschedules.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"
#include "texts/locmessage.h"

namespace calculate {

namespace {

// The rate and its compounding.
calculations::RateConversionTerms ReadRateConversion(CalculationWindow& w) {
  calculations::RateConversionTerms t;
  t.rate = PercentInput(w, RateConversionFields::rate);
  t.compoundingsPerYear = calculations::PeriodsPerYear{PeriodsInput(w, 0)};
  // The type comes from the carried inputs, not from a field, so it is whatever the window holds
  // when the calculation runs.
  t.compoundingType = calculations::CompoundingType{w.Carried().CompoundingType};
  return t;
}
}  // namespace

void EffectiveRates(CalculationWindow& w) {
  const calculations::RateConversionTerms t = ReadRateConversion(w);
  const calculations::RateConversionResults r = calculations::EffectiveRates(t);
  // The annual rate settles the decimals for both results and for the schedule, so that the
  // figures line up.
  const std::int32_t d = RateDecimals(w, RateConversionFields::rate, r.effectiveAnnual);
  // The schedule lists the effective rate of every frequency with the decimals of the results.
  w.BindSchedule(
      Calc::EffectiveRates,
      [rate = t.rate, d](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
        // The lambda holds copies of the rate and the decimals, since this call's locals are gone
        // if the schedule is built later.
        return calculations::EffectiveRatesSchedule(rate, d);
      },
      calculations::kEffectiveRatesRows);
  const ResultFormat f = ResultFormatOf(w);
  calculate::WriteResults(
      w, {f.Percent(r.effectiveAnnual, d), r.periodicDefined ? f.Percent(r.periodic, d) : UndefinedResult(f.percent),
          std::nullopt, std::nullopt});
}

void EquivalentRates(CalculationWindow& w) {
  calculations::RateConversionTerms t = ReadRateConversion(w);
  t.otherPeriodsPerYear = calculations::PeriodsPerYear{PeriodsInput(w, 1)};
  // Kept directly instead of through KeepPeriods: there is no term here, and the carried one must
  // stay as it was.
  w.KeepPaymentPeriods(calculations::Code(t.otherPeriodsPerYear));
  const calculations::RateConversionResults r = calculations::EquivalentRates(t);
  // The decimals follow the converted periodic rate, and the nominal rate is shown with the same
  // number.
  const std::int32_t d = RateDecimals(w, RateConversionFields::rate, r.periodic);
  const ResultFormat f = ResultFormatOf(w);
  calculate::WriteResults(w, {f.Percent(r.nominal, d), f.Percent(r.periodic, d), std::nullopt, std::nullopt});
}

void PeriodicToAnnualRates(CalculationWindow& w) {
  const calculations::RateConversionTerms t = ReadRateConversion(w);
  const calculations::RateConversionResults r = calculations::PeriodicToAnnualRates(t);
  // Without an effective rate the nominal rate takes its own decimals.
  const std::int32_t d =
      RateDecimals(w, RateConversionFields::rate, r.effectiveDefined ? r.effectiveAnnual : r.nominal);
  const ResultFormat f = ResultFormatOf(w);
  calculate::WriteResults(
      w, {f.Percent(r.nominal, d), r.effectiveDefined ? f.Percent(r.effectiveAnnual, d) : LocMessage::TooBig(),
          std::nullopt, std::nullopt});
}

void Inflation(CalculationWindow& w) {
  calculations::InflationTerms t;
  t.rate = PercentInput(w, InflationFields::rate);
  t.taxRate = PercentInput(w, InflationFields::taxRate);
  t.inflationRate = PercentInput(w, InflationFields::inflationRate);
  const calculations::InflationResults r = calculations::Inflation(t);
  // The percentage setting is a floor under the typed decimals: with a setting of 2 and inputs
  // 5.25, 30 and 2.125, the base is 3. Unlike RateDecimals, no upper cap is applied afterwards.
  const std::int32_t typed =
      std::max(MGlobalsAndConstants::gPercentageRounding,
               MostTypedDecimals(w, {InflationFields::rate, InflationFields::taxRate, InflationFields::inflationRate}));
  const std::int32_t d =
      MNumberFormatting::PrecisionFinal(100.0 * r.realBeforeTax, typed, MNumberFormatting::kPercentPrecision);
  const ResultFormat f = ResultFormatOf(w);
  calculate::WriteResults(
      w, {f.Percent(r.afterTax, d), std::nullopt, f.Percent(r.realBeforeTax, d), f.Percent(r.realAfterTax, d)});
}

void FindRate(CalculationWindow& w) {
  using Fields = FindRateFields;
  // The payment pop-up's code stays with the window for its rules; the term is carried over.
  calculations::FindRateTerms t;
  // The rate is what is sought: none goes in.
  t.periodic = PeriodicTermsRead(w, CountInput(w, Fields::term));
  KeepPeriods(w, t.periodic);
  // Fields 4 and 5 change meaning with the pop-ups, so the kind is set together with the two
  // amounts that belong to it. For a single payment the FindValue choice is not consulted.
  if (w.Code(Choice::FindRatePayment) == 0) {
    t.kind = calculations::FoundRateKind::kSinglePayment;
    t.presentValue = NumberInput(w, Fields::firstAmount);
    t.futureValue = NumberInput(w, Fields::secondAmount);
  } else if (w.Code(Choice::FindValue) == 1) {
    t.kind = calculations::FoundRateKind::kPaymentsToPresentValue;
    t.presentValue = NumberInput(w, Fields::firstAmount);
    t.payment = NumberInput(w, Fields::secondAmount);
  } else {
    t.kind = calculations::FoundRateKind::kPaymentsToFutureValue;
    t.futureValue = NumberInput(w, Fields::firstAmount);
    t.payment = NumberInput(w, Fields::secondAmount);
  }
  const calculations::FindRateResults r = calculations::FindRate(t);
  // No rate is typed here, so the decimals come from the setting alone; those typed in the amounts
  // do not count.
  const std::int32_t d = MGlobalsAndConstants::gPercentageRounding;
  const ResultFormat f = ResultFormatOf(w);
  const ResultText undefined = UndefinedResult(f.percent);
  // Both rates depend on the same flag: either both are shown or both read "?".
  calculate::WriteResults(w, {r.found ? f.Percent(r.nominal, d) : undefined,
                              r.found ? f.Percent(r.effectiveAnnual, d) : undefined, std::nullopt, std::nullopt});
}

}  // namespace calculate
