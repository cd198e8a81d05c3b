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

// The currency is listed in the Currency menu.
extern std::vector<bool> gCurrencyShow;
// Its display symbol, possibly empty.
extern std::vector<std::string> gCurrencySymbol;
// Units of the currency per euro; always finite and above zero, since amounts are divided by it.
extern std::vector<double> gConversion;
// Day number of the currency's rate.
extern std::vector<std::int32_t> gCurrencyDate;
// The pane last shown in the currencies window (0 to 3).
extern std::int32_t gLastCurrenciesPane;
// Day number of the last download of the euro reference rates; 0 for never.
extern std::int32_t gECBDate;

// The selected currency after the defaults.
inline constexpr std::int32_t kDefaultCurrency = 15;
// Decimals a currency may have.
inline constexpr std::int32_t kMaxCurrencyRounding = 4;

// The upper currency index of the live table (the number of currencies of the bundle's list).
std::int32_t UpperCurrencyIndex();

// Selected currency 15, currencies pane 1, no download yet, and the five arrays sized to indexes
// 0 to n and filled from the n entries of the bundle's currency list (root key "Currencies" of
// MLocalizedStrings::LocalizedStrings()). An entry's rate date is its "updated" date when it has
// one, else its "update" text ("yyyy/mm/dd") when that is not empty, else 0.
void SetDefaultsCurrency();

// The currency is fixed to the euro: its row of the bundle's list has the "list" value "EMU" (in
// any letter case).
bool IsEMUfixed(std::int32_t index);

// Whether index names a currency of the live table (1 to the upper index).
bool IsCurrencyIndex(std::int32_t index);

// A rate that conversions may divide by: finite and above zero.
bool IsUsableRate(double rate);

}  // namespace MCurrencies
