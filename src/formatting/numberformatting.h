#pragma once
// Display texts of numbers and the number of decimals each result shows.
//
// Every displayed number is limited to 15 significant digits: a value whose integer part, rounded
// and written with its minus sign, takes L characters shows at most 15 - L decimals, and one with
// L of 16 or more shows the too-big text (LocMessage::TooBig) instead. Decimals come from the
// selected currency (amounts), the percentage preference (percentages), a minimum number of
// significant digits and the decimals the user typed. The preference and currency settings are
// read at each call.
//
// Precision kind: 0 currency amount, 1 percentage, any other value plain number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MNumberFormatting {

// The precision kinds by name.
constexpr std::int32_t kAmountPrecision = 0;
constexpr std::int32_t kPercentPrecision = 1;

// How an amount is rounded to its decimals. The values are the codes documents store and the
// interest rounding pop-up offers; a document may hold any other code.
enum class RoundingMode : std::int32_t {
  kNone = 0,
  kNearest = 1,
  // Toward plus infinity.
  kUp = 2,
  // Toward minus infinity.
  kDown = 3,
};

// The mask for n decimals (n clamped to 0..15): "-#," or "-#,." followed by n zeros.
std::string DecimalsFormat(std::int32_t n);

// x with at most n decimals, grouped, in the system's separators; the too-big text for 16 or more
// integer characters, the infinity sign for an infinite or undefined value.
std::string FormatDoubleWP(double x, std::int32_t n);
// The decimals FormatDoubleWP(x, n) shows: n, or fewer where the integer characters leave less of
// the fifteen; -1 where it shows the too-big text or x is not finite.
std::int32_t ShownDecimals(double x, std::int32_t n);
// x rounded as FormatDoubleWP(x, n) shows it (x itself where it shows no figure).
double ShownValue(double x, std::int32_t n);
// x with the selected currency's decimals.
std::string FormatDoubleWD(double x);
// x (already a percentage, not a fraction) with the percentage decimals.
std::string FormatPct(double x);

// The characters after the first system decimal separator of the text; 0 without one.
std::int32_t PrecisionInput(std::string_view text);
// The same with the point, for texts read from files.
std::int32_t PrecisionInputPoint(std::string_view text);
// The decimals, 0 to 10, that x needs (trailing zeros do not count).
std::int32_t PrecisionValue(double x);
// The decimals of x under the significant-digits rule for the precision kind.
std::int32_t PrecisionOutput(double x, std::int32_t kind);
// The decimals to show the result x, derived from an input typed with inputDecimals decimals.
std::int32_t PrecisionFinal(double x, std::int32_t inputDecimals, std::int32_t kind);
// The decimals of the selected currency.
std::int32_t PrecisionCur();

// x rounded to n decimals, halves away from zero.
double PrecisionRound(double x, std::int32_t n);
// x rounded to n decimals (0 to 9) by the rounding mode; nullopt for a code that names no mode.
std::optional<double> RoundValue(double x, std::int32_t n, RoundingMode mode);

// Reads the system's separators into gDecSep, gThouSep and gSameDecThouSep.
void SetDecSep();
// SetDecSep, then the captions of the decimals choices (gDecimalsChoices).
void SetupNumberFormatting();

}  // namespace MNumberFormatting
