#pragma once
// The columns of the currency table that come from the bundle's currency list and never change
// after start-up, and the list kind of each entry. Entry i of the table is element i - 1 of the
// root array "Currencies" of MLocalizedStrings::LocalizedStrings(); index 0 is unused.
#include <cstdint>
#include <string>
#include <vector>

#include "currencies/mcurrencies.h"

namespace MCurrencies {

// Fills the table's three columns of names, ISO codes and flags from the bundle's list, sized to
// indexes 0 to its length.
void SetupCurrencyStrings(CurrencyTable& table);

// The list kinds, read from the entry's "list" value at every call, letter case ignored:
// "ECB" online (rates come with the download), "" or missing manual. "EMU" (IsEMUfixed) is
// fixed to the euro. Any other text is none of the three.
bool IsECBUpdate(std::int32_t index);
bool IsManualUpdate(std::int32_t index);

// The entry's "list" text; empty for a missing key or entry.
std::string CurrencyListKind(std::int32_t index);

}  // namespace MCurrencies
