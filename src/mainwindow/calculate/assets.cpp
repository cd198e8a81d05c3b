/*
 * Turns the inputs of three asset calculations into result texts. Each function fills a terms
 * structure from the fields and pop-ups, passes it to its namesake in the calculations namespace
 * and writes four texts, unused ones empty. The two depreciation functions also hand their results
 * to a schedule bound to the window, and do so before they write their texts.
 */
#include "mainwindow/calculate/assets.h"

#include <algorithm>
#include <utility>

#include "calculations/assets.h"
#include "calculations/assetschedules.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"
#include "texts/locwindowmain.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;

// The recovery-period pop-up codes years times 10 (275 for 27.5 years).
constexpr double kRecoveryPeriodScale = 10;

// The schedule is bound to the run's own results, its years choosing between showing it at once
// and the wait.
void BindDepreciationSchedule(CalculationWindow& w, std::int32_t id, calculations::DepreciationResults&& r) {
  const bool macrs = id == Calc::DepreciationMACRS;
  // Read in a statement of its own, because the capture below moves r away and the order in which
  // a call's arguments are evaluated is not fixed.
  const std::int32_t years = calculations::DepreciationYears(r, macrs);
  w.BindSchedule(
      id,
      [r = std::move(r), macrs](const calculations::ScheduleStart&, calculations::ScheduleRun& run) {
        // The closure owns the results, so it can still run after the calculating function has
        // returned. It leaves them unchanged, and a repeated run starts from the same figures.
        return calculations::DepreciationSchedule(r, macrs, run);
      },
      years);
}

ResultTexts SeeDepreciationDetails(const ResultText& first) {
  return {first, LocWindowMain::SeeDetails(), std::string(), std::string()};
}
}  // namespace

void CapitalizedCost(CalculationWindow& w) {
  using Fields = CapitalizedCostFields;
  calculations::CapitalizedCostTerms t;
  t.rate = PercentInput(w, Fields::rate);
  t.cost = NumberInput(w, Fields::cost);
  t.life = CountInput(w, Fields::life);
  t.salvage = NumberInput(w, Fields::salvage);
  t.maintenance = NumberInput(w, Fields::maintenance);
  t.unitsPerYear = CountInput(w, Fields::units);
  const calculations::CapitalizedCostResults r = calculations::CapitalizedCost(t);
  // Only the three money fields count towards the decimals; those typed in the rate do not.
  const std::int32_t d =
      N::PrecisionFinal(r.capitalizedCost, MostTypedDecimals(w, {Fields::cost, Fields::salvage, Fields::maintenance}),
                        MNumberFormatting::kAmountPrecision);
  const std::int32_t perUnitDecimals =
      r.perUnitApplicable ? N::PrecisionFinal(r.perUnit, d, MNumberFormatting::kAmountPrecision) : d;
  const ResultFormat f = ResultFormatOf(w);
  const ResultText undefined = UndefinedResult(f.currency);
  ResultText perUnit = LocWindowMain::NotApplicable();
  // Applicability is tested first: without it the second text stays "not applicable" even when the
  // capitalized cost itself is undefined.
  if (r.perUnitApplicable) perUnit = r.defined ? f.Amount(r.perUnit, perUnitDecimals) : undefined;
  calculate::WriteResults(
      w, {r.defined ? f.Amount(r.capitalizedCost, d) : undefined, perUnit, std::string(), std::string()});
}

void DepreciationClassic(CalculationWindow& w) {
  using Fields = ClassicDepreciationFields;
  calculations::ClassicDepreciationTerms t;
  t.method = w.Code(Choice::DepreciationClassic);
  t.cost = NumberInput(w, Fields::cost);
  t.life = CountInput(w, Fields::life);
  t.salvage = NumberInput(w, Fields::salvage);
  t.figure = PercentInput(w, Fields::figure);
  // The schedule's amounts keep the decimals typed in the cost and the salvage value, no more.
  t.amountDecimals = MostTypedDecimals(w, {Fields::cost, Fields::salvage});
  calculations::DepreciationResults r = calculations::DepreciationClassic(t);
  // Built before r is moved into the schedule below; after that move nothing here may read r.
  const ResultText first =
      r.percentageSolved
          ? NumberResult(r.fixedPercentage, MGlobalsAndConstants::gPercentageRounding, "", w.PercentSuffix())
          : ResultText("");
  BindDepreciationSchedule(w, Calc::DepreciationClassic, std::move(r));
  calculate::WriteResults(w, SeeDepreciationDetails(first));
}

void DepreciationMACRS(CalculationWindow& w) {
  calculations::MACRSDepreciationTerms t;
  t.method = w.Code(Choice::DepreciationType);
  t.cost = NumberInput(w, MACRSDepreciationFields::cost);
  // The scale is a double, so a code of 275 gives 27.5; a whole-number division would drop the
  // half year.
  t.recoveryYears = w.Code(Choice::DepreciationMACRSLife) / kRecoveryPeriodScale;
  t.convention = calculations::MACRSConvention{w.Code(Choice::DepreciationMACRSConvention)};
  t.start = w.Code(Choice::MACRSStart);
  // Unlike the classic schedule, this one never goes below the currency's decimals: with a
  // currency of 2, a cost typed with none gives 2 and one typed with 3 gives 3.
  t.amountDecimals = std::max(TypedDecimals(w, MACRSDepreciationFields::cost), N::PrecisionCur());
  BindDepreciationSchedule(w, Calc::DepreciationMACRS, calculations::DepreciationMACRS(t));
  calculate::WriteResults(w, SeeDepreciationDetails(""));
}

}  // namespace calculate
