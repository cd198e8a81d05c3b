#pragma once
// Module-level settings shared across the program. Live values begin with g; they are set at
// start-up (from the preferences and the system) and read by the functions that need them at
// each call, so a change takes effect with the next call.
#include <array>
#include <cstdint>
#include <string>

#include "base/startvalues.h"

namespace MGlobalsAndConstants {

// The system's number format, as found by MNumberFormatting::SetDecSep. The decimal separator
// is the point until the first set-up; the thousands separator stays empty until a system that
// groups thousands has been seen, and then keeps the last one found.
inline std::string gDecSep = ".";
inline std::string gThouSep;
// The decimal and thousands separators are the same text (the application warns about it).
inline bool gSameDecThouSep = false;
// Captions of the choices of 0 to 9 decimals: "1", then 0.1, 0.01 ... 0.000000001 written with
// the system decimal separator (MNumberFormatting::SetupNumberFormatting).
inline std::array<std::string, 10> gDecimalsChoices{};

// Preferences read by the number formatting.
// Decimals shown for percentages (preference "PercentageRounding").
inline std::int32_t gPercentageRounding = 4;
// Precision flags: 0 results show at least gPrecisionDigits significant digits
// ("UseSignificantDigits"); 1 results show at least the decimals of the input they derive from
// ("UseInputOverride"); 2 keep the input's precision when switching calculations
// ("PrecisionSwitch"); 3 keep it when converting currencies ("PrecisionConvert").
inline std::array<bool, 4> gPrecision{true, true, false, false};
// The minimum number of significant digits of a result, 1 to 5 ("SignificantDigits").
inline std::int32_t gPrecisionDigits = 3;

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kNumberSettingsStart{
    gDecSep, gThouSep, gSameDecThouSep, gDecimalsChoices, gPercentageRounding, gPrecision, gPrecisionDigits};

}  // namespace MGlobalsAndConstants
