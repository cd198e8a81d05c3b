#include "mainwindow/calculate/interest.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "calculations/interest.h"
#include "calculations/interestschedules.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"

namespace calculate {

namespace {
// The fields of the three interest-between-dates calculations.
struct InterestDatesFields {
  static constexpr std::int32_t rate = 0, startValue = 4;
  static constexpr std::int32_t startDate = 0, endDate = 1;
  static constexpr std::int32_t compoundingPopup = 0;
};
// The fields of the factors.
struct FactorFields {
  static constexpr std::int32_t rate = 0, periods = 3;
};

constexpr std::int32_t kInterestFixedRate = 0;  // Choice::FixedVariableInterest

// The factors show at least this many decimals.
constexpr std::int32_t kFactorDecimals = 6;

// The rate, the start value, the two dates and the compounding; the two amounts take at least
// the currency's decimals.
calculations::InterestDatesTerms InterestDatesTermsOf(CalculationWindow& w) {
  using F = InterestDatesFields;
  calculations::InterestDatesTerms t;
  t.rate = PercentInput(w, F::rate);
  t.startValue = NumberInput(w, F::startValue);
  t.span = {w.Day(F::startDate), w.Day(F::endDate)};
  t.periodsPerYear = calculations::PeriodsPerYear{PeriodsInput(w, F::compoundingPopup)};
  t.decimals = std::max(TypedDecimals(w, F::startValue), MNumberFormatting::PrecisionCur());
  t.roundingMode = calculations::RoundingMode{w.Code(Choice::RoundInterest)};
  return t;
}

// The end value and the interest, with the amounts' decimals.
ResultTexts InterestValueTexts(CalculationWindow& w, std::int32_t decimals, double endValue, double interest) {
  const ResultFormat format = ResultFormatOf(w);
  return {format.Amount(endValue, decimals), format.Amount(interest, decimals), std::nullopt, std::nullopt};
}

void InterestOverActuarialCount(
    CalculationWindow& w, std::int32_t id,
    calculations::ActuarialInterestResults (*compute)(const calculations::ActuarialInterestTerms&)) {
  calculations::ActuarialInterestTerms t;
  t.dates = InterestDatesTermsOf(w);
  t.yearLength = calculations::YearLength{w.Code(Choice::YearLength)};
  const calculations::ActuarialInterestResults r = compute(t);
  // One row: the span.
  w.BindSchedule(
      id,
      [terms = t.dates, r](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
        return calculations::InterestDatesSchedule(terms, r);
      },
      1);
  ResultTexts texts = InterestValueTexts(w, t.dates.decimals, r.endValue, r.interest);
  // Under continuous compounding the counts show "-".
  texts[2] = r.count.continuous ? "-" : CountResult(r.count.fullPeriods);
  texts[3] = r.count.continuous ? "-" : CountResult(r.count.stubDays);
  WriteResults(w, texts);
}

}  // namespace

void SimpleInterestDates(CalculationWindow& w) {
  InterestOverActuarialCount(w, Calc::SimpleInterestDates, calculations::SimpleInterestDates);
}

void ActuarialInterestDates(CalculationWindow& w) {
  InterestOverActuarialCount(w, Calc::ActuarialInterestDates, calculations::ActuarialInterestDates);
}

void CompoundInterestDates(CalculationWindow& w) {
  calculations::CompoundInterestTerms t;
  t.dates = InterestDatesTermsOf(w);
  t.dayCount = calculations::DayCount{w.Code(Choice::DayCount)};
  // Over the variable-rate table chosen for calculations, with the compounding type the window
  // carries.
  if (w.Code(Choice::FixedVariableInterest) != kInterestFixedRate) {
    t.table = w.ChosenRateTable();
    t.compoundingType = calculations::CompoundingType{w.Carried().CompoundingType};
  }
  const calculations::CompoundInterestResults r = calculations::CompoundInterestDates(t);
  // One row for the span at a fixed rate, one for each period of the table it touches over the
  // table.
  const std::int32_t rows = r.pieces ? r.pieces->endIndex - r.pieces->startIndex + 1 : 1;
  w.BindSchedule(
      Calc::CompoundInterestDates,
      [t, r](const calculations::ScheduleStart&, calculations::ScheduleRun& run) {
        return calculations::CompoundInterestDatesSchedule(t, r, run);
      },
      rows);
  ResultTexts texts = InterestValueTexts(w, t.dates.decimals, r.endValue, r.interest);
  texts[2] = CountResult(r.interestDays);
  texts[3] = CountResult(r.leapDays);
  WriteResults(w, texts);
}

void Factors(CalculationWindow& w) {
  using F = FactorFields;
  calculations::FactorTerms t;
  t.compounding = calculations::FactorCompounding{w.Code(Choice::FactorCompounding)};
  t.family = w.Code(Choice::FactorPayment);
  t.rate = PercentInput(w, F::rate);
  t.periods = CountInput(w, F::periods);
  const std::int32_t decimals = std::max(kFactorDecimals, TypedDecimals(w, F::rate));
  // The captions and the result layout of the family come first.
  w.ShowFactorCaptions(calculations::Code(t.compounding), t.family);
  const calculations::FactorResults r = calculations::Factors(t);
  w.BindSchedule(
      Calc::Factors,
      [t, decimals](const calculations::ScheduleStart&, calculations::ScheduleRun& run) {
        return calculations::FactorTableSchedule(t, decimals, run);
      },
      t.periods);
  ResultTexts texts;
  for (std::int32_t k = 0; k < r.count; ++k) {
    const double factor = r.factors[static_cast<std::size_t>(k)];
    // The gradient's A/G keeps the decimals of the rate; every other factor takes the output
    // rule's decimals for its own size.
    const bool gradientAG = t.family == calculations::kArithmeticGradientFactors && k == 0;
    const std::int32_t d =
        gradientAG ? decimals
                   : MNumberFormatting::PrecisionFinal(factor, decimals, MNumberFormatting::kAmountPrecision);
    texts[static_cast<std::size_t>(k)] = FactorResult(factor, d);
  }
  WriteResults(w, texts);
}

}  // namespace calculate
