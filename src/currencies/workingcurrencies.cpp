/*
 * Converts amounts through the euro and moves currency settings between the live data and an
 * editable copy. Take fills the copy, the sheets change it, HasChanged compares an entry with its
 * live values, and Save writes it back before Clear empties it.
 */
#include "currencies/workingcurrencies.h"

#include <algorithm>

#include "currencies/mcurrencies.h"
#include "plist/keyfold.h"

namespace MCurrencies {

double Convert(const CurrencyTable& table, double x, std::int32_t a, std::int32_t b) {
  // An index outside the table converts nothing rather than reading past the columns.
  if (a == 1 || b == 1 || !IsCurrencyIndex(table, a) || !IsCurrencyIndex(table, b)) return x;
  // With rates 2 for a and 3 for b, 10 becomes 5 euros and then 15.
  const double euros = x / table.conversion[static_cast<size_t>(a)];
  return euros * table.conversion[static_cast<size_t>(b)];
}

void WorkingCurrencies::Take() {
  ecbDate = live.ecbDate;
  currency = gCurrency;
  conversion = live.conversion;
  date = live.date;
  rounding = gCurrencyRounding;
  show = live.show;
  symbol = live.symbol;
}

void WorkingCurrencies::Clear() {
  conversion.clear();
  date.clear();
  rounding.clear();
  show.clear();
  symbol.clear();
}

void WorkingCurrencies::Save() {
  live.ecbDate = ecbDate;
  gCurrency = currency;
  // After Clear the upper bound is at most -1, so the loop copies nothing.
  const std::int32_t upper =
      std::min<std::int32_t>(UpperCurrencyIndex(live), static_cast<std::int32_t>(conversion.size()) - 1);
  for (std::int32_t i = 1; i <= upper; ++i) {
    const auto k = static_cast<size_t>(i);
    gCurrencyRounding[k] = rounding[k];
    live.show[k] = show[k];
    live.symbol[k] = symbol[k];
    // A rate fixed to the euro never changes, whatever its working copy holds.
    if (!IsEMUfixed(i)) {
      live.conversion[k] = conversion[k];
      live.date[k] = date[k];
    }
  }
  // Must follow the loop, as it tests the show flags just saved.
  if (!IsCurrencyIndex(live, gCurrency) || !live.show[static_cast<size_t>(gCurrency)]) gCurrency = 1;
  // Calling an empty std::function would throw.
  if (writePreferences) writePreferences();
}

bool WorkingCurrencies::HasChanged(std::int32_t i) const {
  const auto k = static_cast<size_t>(i);
  if (i < 1 || k >= conversion.size() || k >= live.conversion.size()) return false;
  return !plistkeys::Same(symbol[k], live.symbol[k]) || rounding[k] != gCurrencyRounding[k] ||
         show[k] != live.show[k] || date[k] != live.date[k] || conversion[k] != live.conversion[k];
}

}  // namespace MCurrencies
