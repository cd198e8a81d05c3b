#pragma once
// The live currency table: one element per currency index (1-based; index 0 exists and is no
// currency, index 1 is "no currency"), filled from the bundle's currency list and then from the
// preferences. The selected currency and the decimals of each currency live in
// formatting/currencyrounding.h, beside the number formatting that reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "formatting/currencyrounding.h"

namespace MCurrencies {

// The live currency table's own columns, indexed by currency index. The application owns the
// program's table (App::Application::Currencies()) and hands it to the code that reads or writes
// it; a test builds its own.
struct CurrencyTable {
  // The currency is listed in the Currency menu.
  std::vector<bool> show = std::vector<bool>(kCurrencyCount, false);
  // Its display symbol, possibly empty.
  std::vector<std::string> symbol = std::vector<std::string>(kCurrencyCount);
  // Units of the currency per euro; always finite and above zero, since amounts are divided by it.
  std::vector<double> conversion = std::vector<double>(kCurrencyCount, 1.0);
  // Day number of the currency's rate.
  std::vector<std::int32_t> date = std::vector<std::int32_t>(kCurrencyCount, 0);
  // The pane last shown in the currencies window (0 to 3).
  std::int32_t lastPane = 1;
  // Day number of the last download of the euro reference rates; 0 for never.
  std::int32_t ecbDate = 0;
  // From the bundle's list, unchanged after start-up (SetupCurrencyStrings): the localized name
  // (the current language's text of the entry's "name" dictionary), the ISO code and the flag
  // number (a cell of the flag sheet).
  std::vector<std::string> name;
  std::vector<std::string> iso;
  std::vector<std::int32_t> icon;
};

// The selected currency after the defaults.
inline constexpr std::int32_t kDefaultCurrency = 15;
// Decimals a currency may have.
inline constexpr std::int32_t kMaxCurrencyRounding = 4;

// The upper currency index of the table (the number of currencies of the bundle's list).
std::int32_t UpperCurrencyIndex(const CurrencyTable& table);

// Selected currency 15, and in the table currencies pane 1, no download yet, and the five arrays
// (the table's four and the decimals) sized to indexes
// 0 to n and filled from the n entries of the bundle's currency list (root key "Currencies" of
// MLocalizedStrings::LocalizedStrings()). An entry's rate date is its "updated" date when it has
// one, else its "update" text ("yyyy/mm/dd") when that is not empty, else 0.
void SetDefaultsCurrency(CurrencyTable& table);

// The currency is fixed to the euro: its row of the bundle's list has the "list" value "EMU" (in
// any letter case).
bool IsEMUfixed(std::int32_t index);

// Whether index names a currency of the table (1 to the upper index).
bool IsCurrencyIndex(const CurrencyTable& table, std::int32_t index);

// A rate that conversions may divide by: finite and above zero.
bool IsUsableRate(double rate);

}  // namespace MCurrencies
