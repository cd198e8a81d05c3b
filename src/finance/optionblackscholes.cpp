/*
 * Prices calls and puts from the two normal arguments that Ds derives, and inverts those prices to
 * find a volatility. CalculateValues computes the shared terms once and stores the values and
 * Greeks in the object's fields. The implied-volatility methods instead pass the static pricing
 * functions to Bisect, so they need no earlier CalculateValues call and leave its results alone.
 */
#include "finance/optionblackscholes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

struct D {
  double d1, d2;
};

D Ds(double r, double T, double S, double K, double sigma, double q) {
  const double spread = sigma * std::sqrt(T);
  const double d1 = (std::log(S / K) + ((r - q) + 0.5 * sigma * sigma) * T) / spread;
  return {d1, d1 - spread};
}

// Bisection of the volatility between 0 and hi. Each pass halves the interval; with the decimals
// clamped to 15 the tolerance stays above the spacing of doubles near the bounds, and the pass
// limit ends the loop whatever the arguments (64 halvings take any interval below it).
template <class Value>
double Bisect(double hi, double price, std::int32_t digits, Value value) {
  // Four digits give a tolerance of 0.0001, which a start interval of 5.01 reaches after 16
  // halvings.
  const double tolerance = std::pow(10.0, -static_cast<double>(std::min<std::int32_t>(digits, 15)));
  double lo = 0;
  for (int pass = 0; pass < 200 && hi - lo > tolerance; ++pass) {
    const double mid = (hi + lo) / 2;
    // This relies on an option's value rising with its volatility. A trial value that is not a
    // number fails the comparison and moves lo up, so such trials push the result towards hi.
    if (price < value(mid))
      hi = mid;
    else
      lo = mid;
  }
  return (hi + lo) / 2;
}

}  // namespace

double OptionBlackScholes::CumulativeDF(double x) {
  // The polynomial holds for arguments from zero up, so it is evaluated at |x| and a negative x
  // gets the mirrored result.
  const double a = std::fabs(x);
  const double t = 1 / (1 + 0.2316419 * a);
  const double p = 0.31938153 * t - 0.356563782 * std::pow(t, 2) + 1.781477937 * std::pow(t, 3) -
                   1.821255978 * std::pow(t, 4) + 1.330274429 * std::pow(t, 5);
  const double w = 1 - (1 / std::sqrt(kTwoPi)) * std::exp(-a * a / 2) * p;
  return x >= 0 ? w : 1 - w;
}

double OptionBlackScholes::ProbabilityDF(double x) { return std::exp(-x * x / 2) / std::sqrt(kTwoPi); }

double OptionBlackScholes::CalculateCallOptionValue(double r, double T, double S, double K, double sigma, double q) {
  const D d = Ds(r, T, S, K, sigma, q);
  return S * std::exp(-q * T) * CumulativeDF(d.d1) - K * std::exp(-r * T) * CumulativeDF(d.d2);
}

double OptionBlackScholes::CalculatePutOptionValue(double r, double T, double S, double K, double sigma, double q) {
  const D d = Ds(r, T, S, K, sigma, q);
  return K * std::exp(-r * T) * CumulativeDF(-d.d2) - S * std::exp(-q * T) * CumulativeDF(-d.d1);
}

bool OptionBlackScholes::CalculateValues(double r, double T, double S, double K, double sigma, double q) {
  // Cleared first and set again only after the last field is written.
  calculated = false;
  const D d = Ds(r, T, S, K, sigma, q);
  const double dividendDiscount = std::exp(-q * T);
  const double discount = std::exp(-r * T);
  const double rootT = std::sqrt(T);
  const double n1 = ProbabilityDF(d.d1);
  const double N1 = CumulativeDF(d.d1);
  const double N2 = CumulativeDF(d.d2);
  const double Nm1 = CumulativeDF(-d.d1);
  const double Nm2 = CumulativeDF(-d.d2);

  // These two lines repeat the formulas of the static pricing functions to reuse the terms above;
  // change both places together, or implied volatilities will no longer match the displayed
  // values.
  callOptionValue = S * dividendDiscount * N1 - K * discount * N2;
  putOptionValue = K * discount * Nm2 - S * dividendDiscount * Nm1;
  // The underlying pays its dividend yield to its holder, not to the option's: every sensitivity
  // to S carries the dividend discount e^(-qT), and theta the dividend's drift.
  greekCallDelta = dividendDiscount * N1;
  // N1 - 1 equals -N(-d1), so the put delta is the call delta less the dividend discount.
  greekPutDelta = dividendDiscount * (N1 - 1);
  greekGamma = dividendDiscount * n1 / (S * sigma * rootT);
  greekVega = S * dividendDiscount * n1 * rootT;
  // The loss of time value is common to call and put; the interest and dividend terms below enter
  // with opposite signs.
  const double decay = -(S * dividendDiscount * n1 * sigma) / (2 * rootT);
  greekCallTheta = decay - r * K * discount * N2 + q * S * dividendDiscount * N1;
  greekPutTheta = decay + r * K * discount * Nm2 - q * S * dividendDiscount * Nm1;
  greekCallRho = K * T * discount * N2;
  greekPutRho = -K * T * discount * Nm2;
  calculated = true;
  return true;
}

double OptionBlackScholes::CallOptionImpliedVolatility(double r, double T, double S, double K, double price, double q,
                                                       std::int32_t digits) const {
  // The trial volatility takes the place in the argument list that the price holds in this
  // method's own.
  return Bisect(5.01, price, digits, [&](double sigma) { return CalculateCallOptionValue(r, T, S, K, sigma, q); });
}

double OptionBlackScholes::PutOptionImpliedVolatility(double r, double T, double S, double K, double price, double q,
                                                      std::int32_t digits) const {
  return Bisect(5.1, price, digits, [&](double sigma) { return CalculatePutOptionValue(r, T, S, K, sigma, q); });
}
