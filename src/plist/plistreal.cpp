// Real numbers in property lists: one text form whatever the system's number format, so that a
// file written under one format reads back under another. "." separates the decimals, there is
// no grouping and no exponent, at most ten decimals and fifteen digits in all; no digit stands
// before the point when the whole part is zero (".25"), zero is the empty text, and a value with
// sixteen or more whole digits is "too big!" (which reads back as 0).
#include <charconv>
#include <cmath>
#include <string>

#include "plist/plistdict.h"

namespace {

// |x| with exactly n decimals, rounded; the whole part written even when it is 0.
std::string Fixed(double x, int n) {
  char buf[400];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, n);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

// The number of whole digits of x rounded to the nearest integer (halves away from zero); 0
// when that integer is 0.
int WholeDigits(double x) {
  const double r = std::round(std::fabs(x));
  if (r == 0) return 0;
  if (r >= 1e17) return 18;  // beyond what may be stored; the exact count does not matter
  return static_cast<int>(Fixed(r, 0).size());
}

}  // namespace

std::int32_t plistDict::PlistPrecisionValue(double x) {
  if (!std::isfinite(x)) return 0;
  std::string text = Fixed(x, 10);
  while (!text.empty() && text.back() == '0') text.pop_back();
  const size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<std::int32_t>(text.size() - point - 1);
}

std::string plistDict::PlistFormatDecimals(std::int32_t n) {
  n = n < 0 ? 0 : (n > 15 ? 15 : n);
  return n == 0 ? "-#," : "-#,." + std::string(static_cast<size_t>(n), '0');
}

std::string plistDict::PlistFormatDouble(double x, std::int32_t decimals) {
  if (std::isnan(x)) return {};
  if (std::isinf(x)) return "too big!";
  const int whole = WholeDigits(x);
  if (whole > 15) return "too big!";
  int n = 15 - whole - decimals > 0 ? decimals : 15 - whole;
  n = n < 0 ? 0 : (n > 15 ? 15 : n);
  std::string text = Fixed(x, n);
  if (text.compare(0, 2, "0.") == 0 || text == "0") text.erase(0, 1);
  // A negative value that rounds to zero is written without its sign, as zero is.
  if (x < 0 && text.find_first_of("123456789") != std::string::npos) text.insert(0, 1, '-');
  return text;
}

void plistDict::SetDouble(std::string_view key, double x) {
  const std::int32_t decimals = PlistPrecisionValue(x);
  if (CheckType(key, "real") == 0) return;
  Store(key, "real", PlistFormatDouble(x, decimals));
}
