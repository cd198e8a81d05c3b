#pragma once
// Conversion between currencies, the selection state, and the working copies of the currency
// table that the currencies window edits: they exist from SetTemporaryCurrencies until
// ClearTemporaryCurrencies, and become live only through SaveTemporaryCurrencies.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MCurrencies {

// The amount x of currency a in currency b, through the euro: x / rate(a) * rate(b). Currency 1
// (no currency) on either side, or an index outside the table, leaves the amount as it is;
// a = b is not short-cut.
double Convert(double x, std::int32_t a, std::int32_t b);

// Working copies of the live table's rates, rate dates, shown flags and symbols and of
// gCurrencyRounding, indexed by currency index (index 0 unused), and of gCurrency and the live
// table's download date.
extern std::vector<double> tConversion;
extern std::vector<std::int32_t> tCurrencyDate;
extern std::vector<std::int32_t> tCurrencyRounding;
extern std::vector<bool> tCurrencyShow;
extern std::vector<std::string> tCurrencySymbol;
extern std::int32_t tCurrency;
extern std::int32_t tECBDate;

void SetTemporaryCurrencies();
// Empties the five arrays; tCurrency and tECBDate keep their values.
void ClearTemporaryCurrencies();
// Copies the working copies back (an EMU-fixed entry keeps its live rate and rate date), falls
// back to currency 1 when the selection is hidden, and writes the preferences through
// gWritePreferences.
void SaveTemporaryCurrencies();
// The preferences writer that SaveTemporaryCurrencies calls; the preferences module, which
// comes after this one, installs it at start-up.
extern std::function<void()> gWritePreferences;

// Entry i's working copy differs from its live values: symbol (letter case ignored), decimals,
// shown flag, rate date or rate.
bool CurrencyHasChanged(std::int32_t i);

}  // namespace MCurrencies
