/*
 * Turns calculation results into display texts with the window's unit suffixes and writes them to
 * its result buttons.
 */
#include "mainwindow/calculate/resultwriter.h"

#include "formatting/numberformatting.h"

namespace calculate {

void WriteResults(CalculationWindow& w, const ResultTexts& texts) {
  // The array index is the button number, so entry 2 goes to button 2 with both its text and its
  // value.
  for (std::size_t k = 0; k < texts.size(); ++k)
    if (texts[k]) w.SetResult(static_cast<std::int32_t>(k), texts[k]->text, texts[k]->value);
}

ResultText ResultFormat::Amount(double v, std::int32_t d) const { return NumberResult(v, d, "", currency); }

// r is a fraction: 0.075 is formatted as 7.5 before the suffix.
ResultText ResultFormat::Percent(double r, std::int32_t d) const { return NumberResult(100.0 * r, d, "", percent); }

ResultText ResultFormat::Pair(double a, double b, std::int32_t d) const {
  return MNumberFormatting::FormatDoubleWP(a, d) + "/" + MNumberFormatting::FormatDoubleWP(b, d) + currency;
}

ResultFormat ResultFormatOf(const CalculationWindow& w) { return {w.CurrencySuffix(), w.PercentSuffix()}; }

}  // namespace calculate
