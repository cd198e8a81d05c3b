#include "formatting/numberformatting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/convert.h"
#include "base/utf8.h"
#include "formatting/currencyrounding.h"
#include "formatting/globalsandconstants.h"
#include "formatting/maskformat.h"
#include "texts/locmessage.h"

namespace MNumberFormatting {

namespace G = MGlobalsAndConstants;

namespace {

constexpr int kMaxDigits = 15;

const std::array<std::string, kMaxDigits + 1>& Masks() {
  static const std::array<std::string, kMaxDigits + 1> masks = [] {
    std::array<std::string, kMaxDigits + 1> m;
    m[0] = "-#,";
    for (int n = 1; n <= kMaxDigits; ++n) m[n] = "-#,." + std::string(n, '0');
    return m;
  }();
  return masks;
}

int ClampDecimals(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, 0, kMaxDigits)); }

// Characters of the value rounded to a whole number and written without grouping, its minus sign
// included (what the mask "#" gives for Round(x)); counted up to 16, the first length too big.
int IntegerLength(double x) {
  const double r = std::round(x);
  int length = r < 0 ? 1 : 0;
  const double a = std::fabs(r);
  double power = 10;
  int digits = 1;
  while (digits < kMaxDigits + 1 && a >= power) {
    power *= 10;
    ++digits;
  }
  return length + digits;
}

// x with min(n, 15 - L) decimals, or the too-big text.
std::string FormatLimited(double x, std::int64_t n) {
  const NumberSeparators& separators = SystemSeparators();
  const std::string& dec = separators.decimal;
  const std::string& thou = separators.thousands;
  if (!std::isfinite(x)) return Format(x, Masks()[0], dec, thou);
  const int length = IntegerLength(x);
  if (length > kMaxDigits) return LocMessage::TooBig();
  const std::int64_t room = kMaxDigits - length;
  return Format(x, Masks()[ClampDecimals(std::min(n, room))], dec, thou);
}

// The value read back from its first 15 significant digits. A product such as 2.35 * 100 comes
// out as 235.00000000000003 and 0.29 * 100 as 28.999999999999996; rounding up or down must see
// 235 and 29, not the error of the last binary place.
double FifteenDigits(double y) {
  if (!std::isfinite(y) || y == 0) return y;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, y, std::chars_format::scientific, kMaxDigits - 1);
  double back = y;
  std::from_chars(buf, res.ptr, back);
  return back;
}

int CharactersAfter(std::string_view text, std::string_view separator) {
  if (separator.empty()) return 0;
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return 0;
  return platform::utf8::Length(text.substr(at + separator.size()));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The base decimals of a precision kind.
std::int32_t BaseDecimals(std::int32_t kind) {
  if (kind == 0) return PrecisionCur();
  if (kind == 1) return G::gPercentageRounding;
  return 0;
}

}  // namespace

std::string DecimalsFormat(std::int32_t n) { return Masks()[ClampDecimals(n)]; }

std::string FormatDoubleWP(double x, std::int32_t n) { return FormatLimited(x, n); }

std::int32_t ShownDecimals(double x, std::int32_t n) {
  if (!std::isfinite(x)) return -1;
  const int length = IntegerLength(x);
  if (length > kMaxDigits) return -1;
  return ClampDecimals(std::min<std::int64_t>(n, kMaxDigits - length));
}

double ShownValue(double x, std::int32_t n) {
  const std::int32_t shown = ShownDecimals(x, n);
  if (shown < 0) return x;
  const std::string text =
      Format(x, shown > 0 ? "-#." + std::string(static_cast<std::size_t>(shown), '0') : "-#", ".", "");
  double rounded = x;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

std::string FormatDoubleWD(double x) { return FormatLimited(x, PrecisionCur()); }

std::string FormatPct(double x) { return FormatLimited(x, G::gPercentageRounding); }

std::int32_t PrecisionInput(std::string_view text) { return CharactersAfter(text, G::gDecSep); }

std::int32_t PrecisionInputPoint(std::string_view text) { return CharactersAfter(text, "."); }

std::int32_t PrecisionValue(double x) {
  const NumberSeparators& separators = SystemSeparators();
  return CharactersAfter(Format(x, "#.##########", separators.decimal, separators.thousands), separators.decimal);
}

std::int32_t PrecisionOutput(double x, std::int32_t kind) {
  const std::int32_t base = BaseDecimals(kind);
  const std::int32_t digits = G::gPrecision[0] ? G::gPrecisionDigits : 0;
  if (x == 0) return base;
  // k is minus the first power of ten, from 10^-14 to 10^15, above |x|: the position of the
  // first significant digit after the point (k > 0) or minus the number of integer digits.
  static constexpr double kPowers[] = {1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5,
                                       1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,
                                       1e6,   1e7,   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14, 1e15};
  std::int32_t k = 0;
  const double a = std::fabs(x);
  for (int i = 0; i < static_cast<int>(std::size(kPowers)); ++i) {
    if (a < kPowers[i]) {
      k = 14 - i;
      break;
    }
  }
  // Below 0.1 the significant digits alone decide; the base decimals are not consulted.
  if (k > 0) return k + digits;
  return std::max(k + digits, base);
}

std::int32_t PrecisionFinal(double x, std::int32_t inputDecimals, std::int32_t kind) {
  std::int32_t d = BaseDecimals(kind);
  if (G::gPrecision[0]) d = PrecisionOutput(x, kind);
  if (G::gPrecision[1]) d = std::max(d, inputDecimals);
  return d;
}

std::int32_t PrecisionCur() {
  const auto& rounding = MCurrencies::gCurrencyRounding;
  const std::int32_t index = MCurrencies::gCurrency;
  // An index outside the table (before the table is read) has no decimals.
  if (index < 0 || index >= static_cast<std::int32_t>(rounding.size())) return 0;
  return rounding[index];
}

double PrecisionRound(double x, std::int32_t n) {
  const double scale = std::pow(10.0, n);
  return std::round(FifteenDigits(x * scale)) / scale;
}

std::optional<double> RoundValue(double x, std::int32_t n, RoundingMode mode) {
  // The scale is a 32-bit integer, so at most 9 decimals; fewer than none means none.
  const double s = platform::CInt32(std::pow(10.0, std::clamp<std::int32_t>(n, 0, 9)));
  switch (mode) {
    case RoundingMode::kNone: return x;
    case RoundingMode::kNearest: return std::round(FifteenDigits(x * s)) / s;
    case RoundingMode::kUp: return std::ceil(FifteenDigits(x * s)) / s;
    case RoundingMode::kDown: return std::floor(FifteenDigits(x * s)) / s;
  }
  return std::nullopt;
}

void SetDecSep() {
  G::gDecSep = Format(1, ".");
  // A system that groups thousands writes 1000 in five characters; one that does not group
  // leaves the separator found before.
  const std::string thousand = Format(1000, "#,###");
  if (platform::utf8::Length(thousand) == 5) G::gThouSep = platform::utf8::Mid(thousand, 1, 1);
  G::gSameDecThouSep = EqualIgnoringCase(G::gDecSep, G::gThouSep);
}

void SetupNumberFormatting() {
  SetDecSep();
  G::gDecimalsChoices[0] = "1";
  for (int k = 1; k < static_cast<int>(G::gDecimalsChoices.size()); ++k)
    G::gDecimalsChoices[k] = "0" + G::gDecSep + std::string(k - 1, '0') + "1";
}

}  // namespace MNumberFormatting
