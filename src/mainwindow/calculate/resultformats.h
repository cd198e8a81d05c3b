#pragma once
// How every calculation reads its inputs from the window (CalculationWindow) and writes its
// results: the kinds of input, the decimals recipes and the kinds of result text. Numbers are
// read in the system's number format (never the process locale) and written with its
// separators.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calculations/periodicterms.h"
#include "mainwindow/behaviour/calculationwindow.h"
#include "widgets/exportvalue.h"

namespace calculate {

using Choice = CalculationWindow::Choice;

// Inputs.
// The text of number field k as a real.
double NumberInput(CalculationWindow& w, std::int32_t k);
// A percentage typed in number field k as a fraction: 5.25 is 0.0525.
double PercentInput(CalculationWindow& w, std::int32_t k);
// A count typed in number field k (whole already) as a 32-bit integer.
std::int32_t CountInput(CalculationWindow& w, std::int32_t k);
// The decimals typed in number field k.
std::int32_t TypedDecimals(CalculationWindow& w, std::int32_t k);
// The periods-per-year code chosen in periods pop-up k.
std::int32_t PeriodsInput(CalculationWindow& w, std::int32_t k);
// The periodic terms of a time-value calculation as the window gives them: compoundings a year
// in periods pop-up 0, payments a year in periods pop-up 1 and the compounding type the window
// carries; with a term, the term and its unit (the duration pop-up's). No rate.
calculations::PeriodicTerms PeriodicTermsRead(CalculationWindow& w, std::optional<std::int32_t> term);
// The payment pop-up's code stays with the window for its rules; `withTerm`, the term is carried
// over to the next calculation (without it, the term an earlier calculation left stands).
void KeepPeriods(CalculationWindow& w, const calculations::PeriodicTerms& t, bool withTerm = true);
// The most payment periods an open-ended calculation steps through for the payments a year:
// rules::MaxTermFor's figure, kept in the carried inputs, or for payments a year it has none
// for, the figure an earlier calculation left there.
std::int32_t MaxTermCarriedOver(CalculationWindow& w, std::int32_t paymentsPerYear);
// A computed real as a 32-bit integer: to the nearest whole number (halves away from zero),
// saturating, so that a product that is whole up to rounding error (years times payments per
// year) never loses one.
std::int32_t NearestInt32(double value);

// Decimals.
// Rate decimals of field k for the rate r (a fraction).
std::int32_t RateDecimals(CalculationWindow& w, std::int32_t k, double r);
// Percentage decimals of the fields for the rate r (a fraction).
std::int32_t PercentageDecimals(CalculationWindow& w, std::initializer_list<std::int32_t> fields, double r);
// The most decimals typed in the fields.
std::int32_t MostTypedDecimals(CalculationWindow& w, std::initializer_list<std::int32_t> fields);
// Amount decimals of the fields for the amount v: the output rule on the most decimals typed.
std::int32_t AmountDecimals(CalculationWindow& w, std::initializer_list<std::int32_t> fields, double v);

// A result as its button shows it and as a saved workbook keeps it: the text, and the value
// (a number with the format that shows it as the text does, or the text itself).
struct ResultText {
  ResultText() = default;
  // A result that is text only ("?", the infinity sign).
  ResultText(std::string text) : text(std::move(text)) {}
  ResultText(const char* text) : text(text) {}
  ResultText(std::string text, ExportFormats::CellValue value) : text(std::move(text)), value(std::move(value)) {}
  friend bool operator==(const ResultText& a, std::string_view b) { return a.text == b; }

  std::string text;
  ExportFormats::CellValue value;
};

// v with d decimals as the window shows it, `before` and `after` it.
ResultText NumberResult(double v, std::int32_t d, const std::string& before, const std::string& after);

// The day as the system's short ("1/2/04") or long ("Saturday, January 2, 1904") date text; the
// workbook keeps it as that date in the same form.
ResultText ShortDateResult(std::int32_t day);
ResultText LongDateResult(std::int32_t day);

// Results that take no suffix of the window's, or the one given (the amounts and percentages with
// the window's suffixes are ResultFormat's, resultwriter.h).
// v without decimals or suffix (days, periods, years).
ResultText CountResult(double v);
// v with d decimals, no suffix (factors, durations).
ResultText FactorResult(double v, std::int32_t d);
// No value for these inputs: "?" and the suffix.
ResultText UndefinedResult(const std::string& suffix);
// The value exceeds (lies below) the bound: "> " ("< "), the bound with d decimals, the suffix.
ResultText AboveResult(double bound, std::int32_t d, const std::string& suffix);
ResultText BelowResult(double bound, std::int32_t d, const std::string& suffix);
// Unbounded: the infinity sign and the suffix.
ResultText InfiniteResult(const std::string& suffix);

}  // namespace calculate
