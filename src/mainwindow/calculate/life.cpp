/*
 * Turns the typed ages, amounts and rates of the life calculations into figures on the result
 * buttons. Each calculation gathers its inputs and the chosen life table into a terms struct,
 * hands it to a function of the calculations namespace and looks at the returned status before
 * using any figure. The public functions below Probability only pair a set of field numbers with
 * such a function; three shared helpers do the reading, the call and the writing. Results go to
 * the window in one WriteResults call at the end, after any notice about a shortened term.
 */
#include "mainwindow/calculate/life.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "calculations/life.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "lifetables/lifetablealerts.h"
#include "lifetables/lifetablereaders.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;

// Factors show at least this many decimals, more when the rate was typed with more.
constexpr std::int32_t kLifeFactorDecimals = 6;
constexpr std::int32_t kLifePercentKind = 1;

// The larger of six and the typed decimals goes to PrecisionFinal as its starting point: a rate
// typed with 2 decimals passes 6, one typed with 8 passes 8.
std::int32_t LifeFactorDecimals(CalculationWindow& w, std::int32_t rateField, double factor) {
  return N::PrecisionFinal(factor, std::max(kLifeFactorDecimals, TypedDecimals(w, rateField)), kLifePercentKind);
}

// The first two buttons: the amount with its currency and the factor; the others keep their texts.
ResultTexts LifeAmountAndFactor(const ResultFormat& f, double amount, std::int32_t amountDecimals, double factor,
                                std::int32_t factorDecimals) {
  return {f.Amount(amount, amountDecimals), FactorResult(factor, factorDecimals), std::nullopt, std::nullopt};
}

// Fills the same two places as LifeAmountAndFactor, so that a calculation without a result
// replaces the amount and factor of the one before instead of leaving them on the buttons.
ResultTexts LifeUndefinedAmountAndFactor(const ResultFormat& f) {
  return {UndefinedResult(f.currency), UndefinedResult(""), std::nullopt, std::nullopt};
}

// A table that ends before the last payment or the end of the term says what it computed with.
void WarnOfShortenedTerm(const std::optional<std::int64_t>& payments, const std::optional<std::int64_t>& years) {
  // The annuities pass only a payment count and the insurances only a number of years, so at most
  // one notice appears per calculation. An empty optional means that nothing was shortened.
  if (payments) MLifeTables::LifeTableWarning("Calculating with " + std::to_string(*payments) + " payments!");
  if (years) MLifeTables::LifeTableWarning("Calculating with a " + std::to_string(*years) + "-year term!");
}

// Ids 35 and 38.
void PureEndowmentOnWindow(CalculationWindow& w,
                           calculations::PureEndowmentResults (*calculation)(const calculations::PureEndowmentTerms&)) {
  using F = PureEndowmentFields;
  // The values are matched to the members of the terms by position, so their order here has to
  // follow the struct. Both ages are read as counts, the amount and the rate as numbers.
  const calculations::PureEndowmentTerms terms{w.ChosenLifeTable(), CountInput(w, F::currentAge),
                                               CountInput(w, F::paymentAge), NumberInput(w, F::amount),
                                               PercentInput(w, F::rate)};
  const calculations::PureEndowmentResults r = calculation(terms);
  const ResultFormat f = ResultFormatOf(w);
  // The undefined texts are the starting point and are replaced only on Computed, so any other
  // status, including one added later, ends in them without a branch of its own.
  ResultTexts texts = LifeUndefinedAmountAndFactor(f);
  if (r.status == calculations::LifeStatus::Computed)
    texts = LifeAmountAndFactor(f, r.amount, AmountDecimals(w, {F::amount}, r.amount), r.factor,
                                LifeFactorDecimals(w, F::rate, r.factor));
  WriteResults(w, texts);
}

// Ids 36 and 39 (WholeLifeAnnuityFields), 37 and 40 (TemporaryLifeAnnuityFields, with the
// duration in years).
template <typename Fields>
void LifeAnnuityOnWindow(CalculationWindow& w,
                         calculations::LifeAnnuityResults (*calculation)(const calculations::LifeAnnuityTerms&)) {
  // With the whole-life fields this list is complete and the years keep the value the struct gives
  // them.
  calculations::LifeAnnuityTerms terms{w.ChosenLifeTable(),
                                       CountInput(w, Fields::currentAge),
                                       CountInput(w, Fields::firstPaymentAge),
                                       calculations::PeriodsPerYear{w.Code(Choice::LifeAnnuityPaymentsPerYear)},
                                       NumberInput(w, Fields::amount),
                                       PercentInput(w, Fields::rate)};
  // Decided at compile time by whether the field struct has a member called years.
  // WholeLifeAnnuityFields has none, so the read is dropped; TemporaryLifeAnnuityFields has it as
  // field 5. Renaming that member would silently stop the duration from being read.
  if constexpr (requires { Fields::years; }) terms.years = CountInput(w, Fields::years);
  const calculations::LifeAnnuityResults r = calculation(terms);
  // Depends only on whether the calculation reported a shortened count, not on the status.
  WarnOfShortenedTerm(r.shortenedToPayments, std::nullopt);
  const ResultFormat f = ResultFormatOf(w);
  ResultTexts texts = LifeUndefinedAmountAndFactor(f);
  // The amount takes the currency's decimals here, whatever was typed, whereas the pure endowment
  // derives them from the typed amount and the result.
  if (r.status == calculations::LifeStatus::Computed)
    texts =
        LifeAmountAndFactor(f, r.amount, N::PrecisionCur(), r.factor, LifeFactorDecimals(w, Fields::rate, r.factor));
  WriteResults(w, texts);
}

// Ids 50 (WholeLifeInsuranceFields), 51 and 52 (TermInsuranceFields). The endowment shows its
// factor with the decimals of the insurance factor alone.
template <typename Fields>
void InsuranceOnWindow(CalculationWindow& w,
                       calculations::InsuranceResults (*calculation)(const calculations::InsuranceTerms&)) {
  // The absence of a term member is what marks a whole-life insurance. The name is tested at
  // compile time, so the term is read only for field structs that declare one.
  constexpr bool wholeLife = !requires { Fields::term; };
  calculations::InsuranceTerms terms{w.ChosenLifeTable(), CountInput(w, Fields::currentAge)};
  if constexpr (!wholeLife) terms.termYears = CountInput(w, Fields::term);
  terms.faceValue = NumberInput(w, Fields::faceValue);
  terms.rate = PercentInput(w, Fields::rate);
  const calculations::InsuranceResults r = calculation(terms);
  WarnOfShortenedTerm(std::nullopt, r.shortenedToYears);
  const ResultFormat f = ResultFormatOf(w);
  ResultTexts texts = LifeUndefinedAmountAndFactor(f);
  if (r.status == calculations::LifeStatus::Computed)
    texts = LifeAmountAndFactor(f, r.premium, N::PrecisionCur(), r.factor,
                                LifeFactorDecimals(w, Fields::rate, r.insuranceFactor));
  WriteResults(w, texts);
}
}  // namespace

void Probability(CalculationWindow& w) {
  using F = ProbabilityFields;
  const calculations::ProbabilityTerms terms{w.ChosenLifeTable(), CountInput(w, F::currentAge), CountInput(w, F::ageX),
                                             CountInput(w, F::ageY)};
  const calculations::ProbabilityResults r = calculations::Probability(terms);
  const ResultFormat f = ResultFormatOf(w);
  const ResultText undefined = UndefinedResult(f.percent);
  // No rate or amount is typed for the probabilities, so there are no typed decimals to follow and
  // the shared percentage setting serves all four.
  const std::int32_t d = MGlobalsAndConstants::gPercentageRounding;
  WriteResults(w, r.status == calculations::LifeStatus::Computed
                      ? ResultTexts{f.Percent(r.survivalToX, d), f.Percent(r.survivalToY, d),
                                    f.Percent(r.deathBeforeX, d), f.Percent(r.deathBetweenXAndY, d)}
                      : ResultTexts{undefined, undefined, undefined, undefined});
}

void PureEndowmentPremium(CalculationWindow& w) { PureEndowmentOnWindow(w, calculations::PureEndowmentPremium); }
void PureEndowmentPayment(CalculationWindow& w) { PureEndowmentOnWindow(w, calculations::PureEndowmentPayment); }
// The field struct has to be named explicitly because it appears in no parameter and cannot be
// deduced.
void WholeLifeAnnuityPremium(CalculationWindow& w) {
  LifeAnnuityOnWindow<WholeLifeAnnuityFields>(w, calculations::WholeLifeAnnuityPremium);
}
void WholeLifeAnnuityPayment(CalculationWindow& w) {
  LifeAnnuityOnWindow<WholeLifeAnnuityFields>(w, calculations::WholeLifeAnnuityPayment);
}
// The field numbers differ from the whole-life annuity's: the current age is field 1 here and
// field 2 there. Passing the other struct would still compile but read every value from the wrong
// field.
void TemporaryLifeAnnuityPremium(CalculationWindow& w) {
  LifeAnnuityOnWindow<TemporaryLifeAnnuityFields>(w, calculations::TemporaryLifeAnnuityPremium);
}
void TemporaryLifeAnnuityPayment(CalculationWindow& w) {
  LifeAnnuityOnWindow<TemporaryLifeAnnuityFields>(w, calculations::TemporaryLifeAnnuityPayment);
}
void WholeLifeInsurancePremium(CalculationWindow& w) {
  InsuranceOnWindow<WholeLifeInsuranceFields>(w, calculations::WholeLifeInsurancePremium);
}
// Shares its field struct with the endowment below, so a change to those numbers moves the inputs
// of both.
void NYearTermInsurance(CalculationWindow& w) {
  InsuranceOnWindow<TermInsuranceFields>(w, calculations::NYearTermInsurance);
}
void NYearTermEndowment(CalculationWindow& w) {
  InsuranceOnWindow<TermInsuranceFields>(w, calculations::NYearTermEndowment);
}

}  // namespace calculate
