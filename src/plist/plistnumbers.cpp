#include "plist/plistnumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/convert.h"

namespace plistnum {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double ReadNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Only digits or a point followed by a digit begin a number: "inf" and "nan" do not.
  const bool startsNumber =
      i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])));
  if (!startsNumber) return 0;
  double value = 0;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small to hold: infinity or zero, as the digits say.
    double mantissa = 0;
    size_t j = i;
    while (j < text.size() && (IsDigit(text[j]) || text[j] == '.')) ++j;
    std::from_chars(first, text.data() + j, mantissa);
    const size_t e = text.find_first_of("eE", i);
    const bool hugeExponent = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] != '-';
    value = (mantissa != 0 && hugeExponent) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return 0;
  }
  (void)ptr;
  return negative ? -value : value;
}

std::string ShortestText(double x) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, x);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

std::string IntegerText(double x) {
  if (!std::isfinite(x) || (std::trunc(x) == x && std::fabs(x) < 9.2e18)) return std::to_string(platform::CInt64(x));
  return ShortestText(x);
}

}  // namespace plistnum
