#pragma once
// The selected currency and the decimals of every currency. They belong to the currency table,
// which fills them from the bundle and the preferences; they are kept here because every
// formatted amount reads them.
#include <cstdint>
#include <vector>

#include "base/startvalues.h"

namespace MCurrencies {

// The number of currency indexes, 0 to 184: index 1 is "no currency", 2 to 184 are the
// currencies of the table, index 0 is kept unused so that the table's indexes stay 1-based.
inline constexpr int kCurrencyCount = 185;

// Index of the selected currency (1-based; 1 = no currency).
inline std::int32_t gCurrency = 1;
// Decimals of each currency, by currency index; all zero until the currency table is read.
inline std::vector<std::int32_t> gCurrencyRounding(kCurrencyCount, 0);

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kCurrencyRoundingStart{gCurrency, gCurrencyRounding};

}  // namespace MCurrencies
