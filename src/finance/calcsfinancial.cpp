#include "finance/calcsfinancial.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "base/startvalues.h"
#include "dates/daycount.h"

namespace MCalcsFinancial {

namespace {

InvalidTypeHandler gInvalidTypeHandler = nullptr;
const platform::StartValues kCalcsFinancialStart{gInvalidTypeHandler};

double InvalidType(std::int32_t type) {
  if (gInvalidTypeHandler) gInvalidTypeHandler(type);
  return -1;
}

// Types 2 and 3 share the discrete forms: type 3 differs only in how `iper` turns the nominal
// rate into the periodic one, so a payment found with one factor reaches the target of its
// inverse (A/F x F/A = 1).
bool IsDiscrete(std::int32_t type) { return type == 2 || type == 3; }

// The short text form of a rate, seven significant digits ("5.250000e-02"): two rates that agree
// to about 1e-7 of their size count as equal in the geometric-gradient factor, where the general
// formula would lose its digits to cancellation.
std::string_view RateText(double x, char (&buffer)[32]) {
  auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 6);
  return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// Whether b has the text `text` of a: the text's seven digits M and exponent X stand for every
// value within half a unit, (M +- 0.5) x 10^(X - 6). Values clear of those bounds by more than
// their rounding are decided at once; one close to a bound is written out and compared.
bool HasText(std::string_view text, double b) {
  const bool negative = text.front() == '-';
  const std::string_view t = negative ? text.substr(1) : text;
  if (t.size() < 12 || t[1] != '.' || t[8] != 'e') return false;
  if (negative != std::signbit(b)) return false;
  double mantissa = t[0] - '0';
  for (int k = 2; k < 8; ++k) mantissa = mantissa * 10 + (t[k] - '0');
  int exponent = 0;
  std::from_chars(t.data() + (t[9] == '+' ? 10 : 9), t.data() + t.size(), exponent);
  const int shift = exponent - 6;
  // The half-unit below 1.000000 belongs to the decade below, a tenth as wide.
  const bool decadeStart = mantissa == 1000000;
  const double low = decadeStart ? 9999999.5 : mantissa - 0.5;
  const int lowShift = decadeStart ? shift - 1 : shift;
  const double size = std::fabs(b);
  if (shift >= -22 && shift <= 22 && lowShift >= -22) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Quotient or product of exact operands: within half a unit of rounding of the bound.
    const auto scaled = [](double m, int k) { return k < 0 ? m / kPowers[-k] : m * kPowers[k]; };
    const double lo = scaled(low, lowShift);
    const double hi = scaled(mantissa + 0.5, shift);
    constexpr double margin = 8 * 0x1p-52;
    if (size > lo * (1 + margin) && size < hi * (1 - margin)) return true;
    if (size < lo * (1 - margin) || size > hi * (1 + margin)) return false;
  }
  char buffer[32];
  return RateText(b, buffer) == text;
}

bool SameRateText(double a, double b) {
  if (a == b) return true;
  // Texts of seven significant digits differ for sure once the values are this far apart.
  if (!(std::fabs(a - b) <= 2e-6 * std::fmax(std::fabs(a), std::fabs(b)))) return false;
  char buffer[32];
  return HasText(RateText(a, buffer), b);
}

}  // namespace

void SetInvalidTypeHandler(InvalidTypeHandler handler) { gInvalidTypeHandler = handler; }

double iper(double r, std::int32_t m, std::int32_t p, std::int32_t type) {
  switch (type) {
    case 1: return r / p;
    case 2: {
      const double mp = static_cast<double>(m) / p;
      return std::pow(1 + r / (mp * p), mp) - 1;
    }
    case 3: return std::exp(r / p) - 1;
    default: return InvalidType(type);
  }
}

double factorSinglePaymentPresentValue(double i, std::int32_t n, std::int32_t type) {
  if (type == 1) return 1 / (1 + i * n);
  if (IsDiscrete(type)) return 1 / std::pow(1 + i, n);
  if (type == 4) return 1 / std::exp(i * n);
  return InvalidType(type);
}

double factorSinglePaymentFutureValue(double i, double n, std::int32_t type) {
  if (type == 1) return 1 + i * n;
  if (IsDiscrete(type)) return std::pow(1 + i, n);
  if (type == 4) return std::exp(i * n);
  return InvalidType(type);
}

double factorFV(double i, double n, std::int32_t type) { return factorSinglePaymentFutureValue(i, n, type); }

double factorUniformSeriesFutureValue(double i, std::int32_t n, std::int32_t type) {
  if (IsDiscrete(type)) return (std::pow(1 + i, n) - 1) / i;
  if (type == 4) return (std::exp(i * n) - 1) / i;
  return InvalidType(type);
}

double factorUniformSeriesSinkingFund(double i, std::int32_t n, std::int32_t type) {
  if (IsDiscrete(type)) return i / (std::pow(1 + i, n) - 1);
  if (type == 4) return i / (std::exp(i * n) - 1);
  return InvalidType(type);
}

double factorUniformSeriesPresentValue(double i, std::int32_t n, std::int32_t type) {
  if (IsDiscrete(type)) {
    const double f = std::pow(1 + i, n);
    return (f - 1) / (i * f);
  }
  if (type == 4) {
    const double f = std::exp(i * n);
    return (f - 1) / (i * f);
  }
  return InvalidType(type);
}

double factorUniformSeriesAmortization(double i, std::int32_t n, std::int32_t type) {
  if (IsDiscrete(type)) {
    const double f = std::pow(1 + i, n);
    return i * f / (f - 1);
  }
  if (type == 4) {
    const double f = std::exp(i * n);
    return i * f / (f - 1);
  }
  return InvalidType(type);
}

double factorGeometricGradientPresentValue(double i, double g, std::int32_t n, std::int32_t type) {
  if (type != 2) return 0;
  if (SameRateText(i, g)) return n / (1 + i);
  return (1 - std::pow((1 + g) / (1 + i), n)) / (i - g);
}

double factorLinearGradientConversion(double i, std::int32_t n, std::int32_t type) {
  if (type != 2) return InvalidType(type);
  // The general formula gives 0 for a single period; its one payment is the gradient's 1.
  if (n == 1) return 1;
  return 1 / i - n / (std::pow(1 + i, n) - 1);
}

double factorDueDeferred(double i, std::int32_t d, std::int32_t type) {
  if (!IsDiscrete(type)) return InvalidType(type);
  if (d < 0) return -1;
  return std::pow(1 + i, 1.0 - d);
}

double factorAnnuityPresentValue(double i, std::int32_t n, std::int32_t d, std::int32_t type) {
  if (type != 2) return InvalidType(type);
  const double a = (1 - std::pow(1 + i, -static_cast<double>(n))) / i;
  if (d == 0) return a * (1 + i);
  if (d >= 2) return a * std::pow(1 + i, 1.0 - d);
  return a;
}

double factorAnnuityFutureValue(double i, std::int32_t n, std::int32_t /*d*/, std::int32_t type) {
  if (type != 2) return InvalidType(type);
  return (std::pow(1 + i, n) - 1) / i;
}

double nthPaymentLinearGradient(double a, double g, std::int32_t k) { return a + (k - 1.0) * g; }

double nthPaymentGeometricProgression(double a, double g, std::int32_t k) { return a * std::pow(1 + g, k - 1.0); }

double sumFiniteLinearProgression(double a, double g, std::int32_t n) {
  return n * (a + nthPaymentLinearGradient(a, g, n)) / 2;
}

double sumFiniteGeometricProgression(double a, double g, std::int32_t n) {
  if (g == 0) return a * n;
  return a * (1 - std::pow(1 + g, n)) / (1 - (1 + g));
}

double sumInfiniteGeometricProgression(double a, double g) {
  if (g > 0) return -1;
  return a / (1 - (1 + g));
}

double factorPerpetuity(double i) { return 1 / i; }

double factorPrepaidFirstInterest(double i, std::int32_t n) {
  return (1 - std::pow(1 + i, -static_cast<double>(n))) * std::pow(1 + i, -1.0);
}

double factorPrepaidSuccessiveInterest(double i, std::int32_t a, std::int32_t b) {
  const double periods = static_cast<double>(a) - b;
  return (1 - std::pow(1 + i, -periods)) * std::pow(1 + i, -1.0);
}

double fractionRuleOf78(std::int32_t k, std::int32_t n) {
  // n (n + 1) is even, so the halving is exact; 64 bits hold it for every 32-bit n.
  const std::int64_t sum = static_cast<std::int64_t>(n) * (static_cast<std::int64_t>(n) + 1) / 2;
  return (static_cast<double>(n) - k + 1) / static_cast<double>(sum);
}

double equipmentCapitalizedCost(double i, double cost, double salvage, double annualCost, std::int32_t n) {
  return cost + (cost - salvage) / (std::pow(1 + i, n) - 1) + annualCost / i;
}

double rateSinglePayment(double pv, double fv, double m, double t) { return m * (std::pow(fv / pv, 1 / (m * t)) - 1); }

double interestDatesFixedCompound(double amount, double r, std::int32_t m, std::int32_t start, std::int32_t end,
                                  MDaycount::DayCount dayCount) {
  const std::int32_t type = m == 0 ? 1 : 2;
  const double j = iper(r, m, 1, type);
  const double t = MDaycount::Daycount(dayCount, start, end);
  return amount * factorFV(j, t, type);
}

}  // namespace MCalcsFinancial
