#pragma once
// The sets of values the program accepts from its files. Several stored values serve as indexes
// (the currency, the copy format, the tables-folder location, decimals, every option code of the
// main window), and conversions divide by the currency rates, so a value read from the
// preferences file, the document values or an older preferences file goes live only when it lies
// in its set; otherwise the value it would replace stays.
#include <cstdint>
#include <string_view>

namespace MCurrencies {
struct CurrencyTable;
}

namespace MPrefsChecks {

bool IsCopyFormat(std::int32_t v);
bool IsPercentageRounding(std::int32_t v);
bool IsTablesFolderLocation(std::int32_t v);
// Panes of the preferences window and of the currencies window: 0 to 3.
bool IsPane(std::int32_t v);
bool IsPrecisionDigits(std::int32_t v);
bool IsCurrencyRounding(std::int32_t v);
// A currency index of the table (1 up to its upper index).
bool IsCurrency(const MCurrencies::CurrencyTable& table, std::int32_t v);
// A rate conversions may divide by: finite and above zero.
bool IsRate(double v);
// Decimals a saved input was entered with.
bool IsInputPrecision(std::int32_t v);
bool IsCalculationId(std::int32_t v);

// Whether v is an allowed code for the integer key of the document values ("Calculation",
// "RoundInterestType", "AnnuityType" ... "MACRSLifeGDS", as the values file names them). Keys
// without a set of codes accept every value.
bool IsDocOption(std::string_view key, std::int32_t v);

}  // namespace MPrefsChecks
