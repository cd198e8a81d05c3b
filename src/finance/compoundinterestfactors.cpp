/*
 * Evaluates each factor directly from its arguments, with no shared state, choosing between
 * exponentials for type 1 and powers of 1 + i for any other type. F/P and P/F, F/A and A/F, and
 * P/A and A/P are reciprocal pairs, so a change to one formula must be mirrored in its partner.
 * Only the continuous P/G is built from other factors.
 */
#include "finance/compoundinterestfactors.h"

#include <cmath>

namespace MCompoundInterestFactors {

namespace {
bool Continuous(std::int32_t type) { return type == 1; }
}  // namespace

double CITSingleFP(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return std::exp(i * n);
  return std::pow(1 + i, n);
}

double CITSinglePF(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return std::exp(-i * n);
  // The cast comes before the minus sign because negating the smallest 32-bit integer would
  // overflow.
  return std::pow(1 + i, -static_cast<double>(n));
}

double CITUniformFA(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return (std::exp(i * n) - 1) / (std::exp(i) - 1);
  return (std::pow(1 + i, n) - 1) / i;
}

double CITUniformAF(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return (std::exp(i) - 1) / (std::exp(i * n) - 1);
  return i / (std::pow(1 + i, n) - 1);
}

double CITUniformPA(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return (1 - std::exp(-i * n)) / (std::exp(i) - 1);
  return (1 - std::pow(1 + i, -static_cast<double>(n))) / i;
}

double CITUniformAP(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return (std::exp(i) - 1) / (1 - std::exp(-i * n));
  return i / (1 - std::pow(1 + i, -static_cast<double>(n)));
}

double CITAGradientAG(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return 1 / (std::exp(i) - 1) - n / (std::exp(i * n) - 1);
  return 1 / i - n / (std::pow(1 + i, n) - 1);
}

double CITAGradientPG(double i, std::int32_t n, std::int32_t type) {
  if (Continuous(type)) return CITAGradientAG(i, n, 1) * CITUniformPA(i, n, 1);
  const double f = std::pow(1 + i, n);
  // For i = 0.1 and n = 2, f is 1.21 and the result 0.01 / 0.0121 = 0.826, one unit paid at the
  // end of period 2.
  return (f - i * n - 1) / (std::pow(i, 2) * f);
}

}  // namespace MCompoundInterestFactors
