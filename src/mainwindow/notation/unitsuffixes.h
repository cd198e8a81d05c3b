#pragma once
// The unit beside each number field: the percent text beside rates and other percentages, the
// currency text beside amounts, nothing beside counts, periods, ages, quotes, dates and
// choices. The two unit texts live in the calculation record; the results, printing, export and
// the clipboard copy take them from there.
class WMain;

namespace notation {
// Renews the currency text (a blank and the current currency's symbol, or its ISO code when it
// has none; empty without a currency) and the percent text " % ", then writes the six suffix
// labels of the current calculation and its option. An id or option code that the table does
// not list leaves the labels concerned as they are.
void ChangeISOCodes(WMain& w);
}  // namespace notation
