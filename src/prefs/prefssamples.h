#pragma once
// The samples of the preferences window, computed from the live preferences and the current
// currency with the same number formatting that formats the calculator's results, so that each
// shows exactly what a setting does to results:
// - the precision try-out: five fixed sample results formatted four ways, for the current
//   currency's decimals (the sample rounding) and a sample input of 0 to 6 decimals;
// - the copy-format samples: an amount and a rate laid out as a copied result is;
// - the percentage sample: a fixed percentage with the percentage decimals.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "currencies/mcurrencies.h"

namespace MPrefsSamples {

// The sample results of the try-out grid's five rows.
inline constexpr std::array<double, 5> kTryoutValues{0.0012345, 0.012345, 0.12345, 1.2345, 12.345};
// Sample inputs have 0 to 6 decimals.
inline constexpr std::int32_t kMaxTryoutInput = 6;

// The try-out grid: per row, the texts of its four columns (the value itself, rounded to the
// currency's decimals, with the minimum significant digits, with the input override).
struct TryoutGrid {
  std::array<std::array<std::string, 4>, 5> text;
  // Whether column 3 (minimum significant digits) and column 4 (input override) are in force;
  // a column that is not is drawn grey.
  bool digitsActive = false;
  bool overrideActive = false;
};
TryoutGrid PrecisionTryout(const std::array<double, 5>& values, std::int32_t tryoutInput);

// A value in its shortest exact decimal form with the system's decimal separator (0.0012345).
std::string PlainValueText(double v);

// The rows of the sample-input pop-up: "1", then "1" with the decimal separator and "2", "23",
// "230" ... up to six decimals. Row n is an input with n decimals.
std::array<std::string, kMaxTryoutInput + 1> TryoutInputRows();

// The captions of the copy formats 0 to 5, the rows of the copy-format pop-up.
std::array<std::string, 6> CopyFormatRows();

// The amount and the rate sample of a copy format, with the unit of `currencies` (the live
// table); none for a code outside 0-5.
struct CopySamples {
  std::string amount;
  std::string rate;
};
std::optional<CopySamples> CopyFormatSamples(std::int32_t format, const MCurrencies::CurrencyTable& currencies);
// The unit that follows or precedes the amount sample: the current currency's symbol in
// `currencies`, its ISO code when it has no symbol, "USD" without a currency (and for the
// user-defined currency without a symbol).
std::string AmountUnit(const MCurrencies::CurrencyTable& currencies);

// The percentage sample: 1.23456789 with the percentage decimals, then " %".
std::string PercentageSample();

}  // namespace MPrefsSamples
