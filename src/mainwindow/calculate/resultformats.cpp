/*
 * Gathers the steps the calculations share on either side of their arithmetic: reading fields and
 * pop-ups, choosing decimals and building result texts. The readers and the carried-over values go
 * through the CalculationWindow, so a calculation can depend on what an earlier one left there.
 * The decimals recipes combine the typed decimals with the size of the result, and the text
 * builders pair what is shown with the value a workbook keeps.
 */
#include "mainwindow/calculate/resultformats.h"

#include <algorithm>

#include "base/convert.h"
#include "dates/date.h"
#include "dates/datetexts.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "formatting/standardstrings.h"
#include "mainwindow/rules/calculationhelpers.h"
#include "widgets/exportformats.h"

namespace calculate {

namespace {
namespace N = MNumberFormatting;
// Caps RateDecimals only; PercentageDecimals has no such limit.
constexpr std::int32_t kMostRateDecimals = 9;
}  // namespace

double NumberInput(CalculationWindow& w, std::int32_t k) { return w.Number(k); }

double PercentInput(CalculationWindow& w, std::int32_t k) { return NumberInput(w, k) / 100.0; }

std::int32_t CountInput(CalculationWindow& w, std::int32_t k) { return NearestInt32(NumberInput(w, k)); }

std::int32_t TypedDecimals(CalculationWindow& w, std::int32_t k) { return w.TypedDecimals(k); }

std::int32_t PeriodsInput(CalculationWindow& w, std::int32_t k) { return w.PeriodsCode(k); }

calculations::PeriodicTerms PeriodicTermsRead(CalculationWindow& w, std::optional<std::int32_t> term) {
  calculations::PeriodicTerms t;
  t.compoundingsPerYear = calculations::PeriodsPerYear{PeriodsInput(w, 0)};
  t.paymentsPerYear = calculations::PeriodsPerYear{PeriodsInput(w, 1)};
  t.compoundingType = calculations::CompoundingType{w.Carried().CompoundingType};
  // Tests whether a term was passed, not its value: a term of 0 is still stored. Without one, the
  // term and its unit keep their defaults.
  if (term) {
    t.term = *term;
    t.termInPayments = w.Code(Choice::DurationType) != 0;
  }
  return t;
}

void KeepPeriods(CalculationWindow& w, const calculations::PeriodicTerms& t, bool withTerm) {
  w.KeepPaymentPeriods(calculations::Code(t.paymentsPerYear));
  // The term is carried as typed, in years or in payments, without conversion.
  if (withTerm) w.Carried().InputYearsPeriods = t.term;
}

std::int32_t MaxTermCarriedOver(CalculationWindow& w, std::int32_t paymentsPerYear) {
  // A reference, so that the assignment updates the carried inputs. The old figure goes in as the
  // fallback and must be read before it is overwritten.
  std::int32_t& maxTerm = w.Carried().MaxTerm;
  maxTerm = rules::MaxTermFor(paymentsPerYear, maxTerm);
  return maxTerm;
}

// Rounding matters for products such as 0.29 * 100, which is 28.999999999999996 in doubles:
// truncation would give 28, this gives 29.
std::int32_t NearestInt32(double value) { return platform::RoundCInt32(value); }

std::int32_t RateDecimals(CalculationWindow& w, std::int32_t k, double r) {
  const std::int32_t d = std::min(
      N::PrecisionFinal(100.0 * r, TypedDecimals(w, k), MNumberFormatting::kPercentPrecision), kMostRateDecimals);
  // The floor comes after the cap and wins over it: 12 decimals are cut to 9, but a setting of 10
  // would still give 10.
  return std::max(d, MGlobalsAndConstants::gPercentageRounding);
}

std::int32_t MostTypedDecimals(CalculationWindow& w, std::initializer_list<std::int32_t> fields) {
  std::int32_t most = 0;
  for (std::int32_t k : fields) most = std::max(most, TypedDecimals(w, k));
  return most;
}

std::int32_t PercentageDecimals(CalculationWindow& w, std::initializer_list<std::int32_t> fields, double r) {
  // Here the floor goes in before PrecisionFinal, whereas RateDecimals applies it to the outcome.
  const std::int32_t base = std::max(MGlobalsAndConstants::gPercentageRounding, MostTypedDecimals(w, fields));
  return N::PrecisionFinal(100.0 * r, base, MNumberFormatting::kPercentPrecision);
}

std::int32_t AmountDecimals(CalculationWindow& w, std::initializer_list<std::int32_t> fields, double v) {
  return N::PrecisionFinal(v, MostTypedDecimals(w, fields), MNumberFormatting::kAmountPrecision);
}

ResultText NumberResult(double v, std::int32_t d, const std::string& before, const std::string& after) {
  // A single figure: its format groups thousands only where its text does.
  return {before + N::FormatDoubleWP(v, d) + after, ExportFormats::ShownNumberValue(v, d, before, after, false)};
}

namespace {
ResultText DateResult(std::int32_t day, std::string text, ExportFormats::DateLength length) {
  const MDates::CivilDate d = MDates::DaysToCivil(day);
  // Outside the years 1 to 9999 the result is text only, with no date value for the workbook.
  if (d.year < 1 || d.year > 9999) return text;
  return {std::move(text), ExportFormats::SystemDateValue(static_cast<int>(d.year), d.month, d.day,
                                                          ExportFormats::SystemDateFormat(length))};
}
}  // namespace

ResultText ShortDateResult(std::int32_t day) {
  return DateResult(day, MDates::ShortDateFromDaynumber(day), ExportFormats::DateLength::Short);
}
ResultText LongDateResult(std::int32_t day) {
  return DateResult(day, MDates::LongDateFromDaynumber(day), ExportFormats::DateLength::Long);
}

ResultText CountResult(double v) { return NumberResult(v, 0, "", ""); }

ResultText FactorResult(double v, std::int32_t d) { return NumberResult(v, d, "", ""); }

ResultText UndefinedResult(const std::string& suffix) { return "?" + suffix; }

ResultText AboveResult(double bound, std::int32_t d, const std::string& suffix) {
  // The bound stays a number with the sign as its prefix: 500 with 0 decimals and " %" reads ">
  // 500 %".
  return NumberResult(bound, d, "> ", suffix);
}

ResultText BelowResult(double bound, std::int32_t d, const std::string& suffix) {
  return NumberResult(bound, d, "< ", suffix);
}

ResultText InfiniteResult(const std::string& suffix) { return StandardStrings::sINF() + suffix; }

}  // namespace calculate
