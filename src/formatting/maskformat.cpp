#include "formatting/maskformat.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "base/startvalues.h"
#include "formatting/standardstrings.h"

namespace MNumberFormatting {

namespace {

// A value whose shortest form has at most this many significant digits is rounded as that
// decimal (the number the user typed or sees); a longer one is the result of arithmetic and is
// rounded from its exact binary value, since its shortest form may itself be rounded: the
// shortest form of 43053793223332.546875 is ...332.55, which must not round up to ...332.6.
constexpr int kTypedDigits = 15;

struct MaskShape {
  bool integerDigits = false;  // the mask has placeholders before the point
  int minIntegerDigits = 0;    // "0" placeholders before the point
  bool grouping = false;
  bool point = false;
  int fixedDecimals = 0;     // "0" after the point
  int optionalDecimals = 0;  // "#" after the point
};

MaskShape Shape(std::string_view mask) {
  MaskShape m;
  // Integer placeholders fill from the point leftwards, so every place from the first "0" to
  // the point shows a digit: "000#" writes 5 as 0005, "0#" as 05.
  int placeholders = 0, firstZero = -1;
  for (char c : mask) {
    if (c == '.') {
      m.point = true;
    } else if (!m.point) {
      if (c == '0' && firstZero < 0) firstZero = placeholders;
      if (c == '#' || c == '0') {
        m.integerDigits = true;
        ++placeholders;
        if (firstZero >= 0) m.minIntegerDigits = placeholders - firstZero;
      }
      if (c == ',') m.grouping = true;
    } else {
      if (c == '0') ++m.fixedDecimals;
      if (c == '#') ++m.optionalDecimals;
    }
  }
  return m;
}

// A finite non-negative value as decimal digits: value = 0.d[0]d[1]...d[n-1] x 10^point.
struct Digits {
  char d[32];
  int n = 0;
  int point = 0;
};

// Reads to_chars' scientific form "d.ddddde+XX" or "de-XX".
Digits Parse(const char* p, const char* end) {
  Digits out;
  while (p < end && *p != 'e') {
    if (*p != '.') out.d[out.n++] = *p;
    ++p;
  }
  int exponent = 0;
  if (p < end) {
    ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    std::from_chars(p, end, exponent);
    if (negative) exponent = -exponent;
  }
  out.point = exponent + 1;
  while (out.n > 0 && out.d[out.n - 1] == '0') --out.n;
  return out;
}

Digits Scientific(double magnitude, int precision = -1) {
  char buf[64];
  auto res = precision < 0 ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                           : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
  return Parse(buf, res.ptr);
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundTo(Digits& v, int decimals) {
  const int keep = v.point + decimals;
  if (keep >= v.n) return;
  if (keep < 0) {
    v.n = 0;
    return;
  }
  const bool up = v.d[keep] >= '5';
  v.n = keep;
  if (up) {
    int i = v.n - 1;
    while (i >= 0 && v.d[i] == '9') --i;
    if (i >= 0) {
      ++v.d[i];
      v.n = i + 1;
    } else {
      v.d[0] = '1';
      v.n = 1;
      ++v.point;
    }
  }
  while (v.n > 0 && v.d[v.n - 1] == '0') --v.n;
}

char DigitAt(const Digits& v, int index) { return index >= 0 && index < v.n ? v.d[index] : '0'; }

}  // namespace

std::string Format(double value, std::string_view mask, std::string_view decimalSeparator,
                   std::string_view thousandsSeparator) {
  if (std::isnan(value)) return StandardStrings::sINF();
  if (std::isinf(value)) return value < 0 ? "-" + StandardStrings::sINF() : StandardStrings::sINF();

  const MaskShape m = Shape(mask);
  const int decimals = m.point ? m.fixedDecimals + m.optionalDecimals : 0;
  const double magnitude = std::fabs(value);
  Digits v;
  if (magnitude != 0) {
    v = Scientific(magnitude);
    const int keep = v.point + decimals;
    if (v.n > kTypedDigits && keep >= 1 && keep < v.n)
      v = Scientific(magnitude, keep - 1);
    else
      RoundTo(v, decimals);
  }

  int shownDecimals = decimals;
  while (shownDecimals > m.fixedDecimals && DigitAt(v, v.point + shownDecimals - 1) == '0') --shownDecimals;

  std::string out;
  out.reserve(32);
  if (value < 0 && v.n > 0) out += '-';
  if (m.integerDigits) {
    int count = v.point > 0 ? v.point : 0;
    if (count < m.minIntegerDigits) count = m.minIntegerDigits;
    if (count < 1) count = 1;
    const bool group = m.grouping && !thousandsSeparator.empty();
    for (int i = 0; i < count; ++i) {
      // Digit i of `count` integer digits is the one of place value 10^(count-1-i).
      out += DigitAt(v, v.point - count + i);
      const int left = count - 1 - i;
      if (group && left > 0 && left % 3 == 0) out += thousandsSeparator;
    }
  }
  if (m.point && (shownDecimals > 0 || m.optionalDecimals == 0)) out += decimalSeparator;
  for (int j = 0; j < shownDecimals; ++j) out += DigitAt(v, v.point + j);
  return out;
}

namespace {
NumberSeparators gSystemSeparators;
const platform::StartValues kMaskFormatStart{gSystemSeparators};
}  // namespace

void SetSystemSeparators(NumberSeparators separators) { gSystemSeparators = std::move(separators); }

const NumberSeparators& SystemSeparators() { return gSystemSeparators; }

std::string Format(double value, std::string_view mask) {
  return Format(value, mask, gSystemSeparators.decimal, gSystemSeparators.thousands);
}

}  // namespace MNumberFormatting
