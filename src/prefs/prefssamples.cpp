#include "prefs/prefssamples.h"

#include <algorithm>
#include <charconv>

#include "currencies/currencystrings.h"
#include "currencies/mcurrencies.h"
#include "formatting/globalsandconstants.h"
#include "formatting/maskformat.h"
#include "formatting/numberformatting.h"
#include "texts/locwindowmain.h"
#include "texts/locwindowpreferences.h"

namespace G = MGlobalsAndConstants;
namespace NF = MNumberFormatting;

namespace MPrefsSamples {

namespace {
// The last currency index is the user-defined currency; without a symbol its amounts carry
// "USD", as amounts without any currency do.
constexpr std::int32_t kUserDefinedCurrency = 184;
}  // namespace

TryoutGrid PrecisionTryout(const std::array<double, 5>& values, std::int32_t tryoutInput) {
  TryoutGrid grid;
  grid.digitsActive = G::gPrecision[0];
  grid.overrideActive = G::gPrecision[1];
  for (size_t r = 0; r < values.size(); ++r) {
    const double v = values[r];
    const std::int32_t m = NF::PrecisionOutput(v, 0);
    auto& row = grid.text[r];
    row[0] = PlainValueText(v);
    row[1] = NF::FormatDoubleWP(v, NF::PrecisionCur());
    row[2] = NF::FormatDoubleWP(v, m);
    row[3] = grid.overrideActive ? NF::FormatDoubleWP(v, std::max(m, tryoutInput)) : row[2];
  }
  return grid;
}

std::string PlainValueText(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string text(buf, res.ptr);
  const auto point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, G::gDecSep);
  return text;
}

std::array<std::string, kMaxTryoutInput + 1> TryoutInputRows() {
  std::array<std::string, kMaxTryoutInput + 1> rows;
  rows[0] = "1";
  std::string decimals = "2";
  for (size_t n = 1; n < rows.size(); ++n) {
    rows[n] = "1" + G::gDecSep + decimals;
    decimals += n == 1 ? "3" : "0";
  }
  return rows;
}

std::array<std::string, 6> CopyFormatRows() {
  namespace L = LocWindowPreferences;
  return {L::CopyFormatResult(),      L::CopyFormatResultISO(),      L::CopyFormatISOResult(),
          L::CopyFormatLabelResult(), L::CopyFormatLabelResultISO(), L::CopyFormatLabelISOResult()};
}

std::string AmountUnit(const MCurrencies::CurrencyTable& currencies) {
  namespace C = MCurrencies;
  const std::int32_t c = C::gCurrency;
  auto at = [](const std::vector<std::string>& column, std::int32_t i) -> std::string {
    return i >= 0 && i < static_cast<std::int32_t>(column.size()) ? column[static_cast<size_t>(i)] : "";
  };
  if (c >= 2 && c <= kUserDefinedCurrency) {
    const std::string symbol = at(currencies.symbol, c);
    if (!symbol.empty()) return symbol;
    if (c < kUserDefinedCurrency) return at(currencies.iso, c);
  }
  return "USD";
}

std::optional<CopySamples> CopyFormatSamples(std::int32_t format, const MCurrencies::CurrencyTable& currencies) {
  const std::string unit = AmountUnit(currencies);
  const std::string pct = "%";
  const std::string amount = NF::FormatDoubleWD(1234.56);
  const std::string rate = NF::FormatPct(12.3456);
  switch (format) {
    case 0: return CopySamples{amount, NF::FormatDoubleWP(12.3456, G::gPercentageRounding)};
    case 1: return CopySamples{amount + " " + unit, rate + " " + pct};
    case 2: return CopySamples{unit + " " + amount, pct + " " + rate};
    case 3:
      // The rate as a fraction, with two decimals more than a percentage has.
      return CopySamples{
          LocWindowMain::PresentValue() + " " + amount,
          LocWindowMain::EffectiveAnnualRate() + " " + NF::FormatDoubleWP(0.123456, G::gPercentageRounding + 2)};
    case 4:
      return CopySamples{LocWindowMain::PresentValue() + " " + amount + " " + unit,
                         LocWindowMain::EffectiveAnnualRate() + " " + rate + " %"};
    case 5:
      return CopySamples{LocWindowMain::PresentValue() + " " + unit + " " + amount,
                         LocWindowMain::EffectiveAnnualRate() + " % " + rate};
    default: return std::nullopt;
  }
}

std::string PercentageSample() { return NF::Format(1.23456789, NF::DecimalsFormat(G::gPercentageRounding)) + " %"; }

}  // namespace MPrefsSamples
