#pragma once
// Conversion between currencies, and the working copy of the currency table that the currencies
// window edits: taken from the live table as the window opens, made live only by Save.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MCurrencies {

struct CurrencyTable;

// The amount x of currency a in currency b through the euro, at the rates of `table`:
// x / rate(a) * rate(b). Currency 1 (no currency) on either side, or an index outside the table,
// leaves the amount as it is; a = b is not short-cut.
double Convert(const CurrencyTable& table, double x, std::int32_t a, std::int32_t b);

// The currencies window's working copy, owned with the window by its owner
// (CurrenciesWindowSlot) and handed to the window and its sheets.
struct WorkingCurrencies {
  // The copy is taken from and saved into `liveTable` (the application's), which the window
  // and its sheets also read for the values that are not edited: names, ISO codes, flags, the
  // fixed rates and the last pane.
  explicit WorkingCurrencies(CurrencyTable& liveTable) : live(liveTable) {}

  CurrencyTable& live;
  // Copies of the live table's rates, rate dates, shown flags and symbols and of
  // gCurrencyRounding, indexed by currency index (index 0 unused); empty outside an editing.
  std::vector<double> conversion;
  std::vector<std::int32_t> date;
  std::vector<std::int32_t> rounding;
  std::vector<bool> show;
  std::vector<std::string> symbol;
  // Copies of gCurrency and of the live table's download date.
  std::int32_t currency = 0;
  std::int32_t ecbDate = 0;
  // The preferences writer that Save calls; the preferences come after this module, so their
  // owner hands it over.
  std::function<void()> writePreferences;

  // Copies the live values.
  void Take();
  // Empties the five arrays; currency and ecbDate keep their values.
  void Clear();
  // Copies the working values back (an EMU-fixed entry keeps its live rate and rate date),
  // falls back to currency 1 when the selection is hidden, and writes the preferences.
  void Save();
  // Entry i's working copy differs from its live values: symbol (letter case ignored),
  // decimals, shown flag, rate date or rate.
  bool HasChanged(std::int32_t i) const;
};

}  // namespace MCurrencies
