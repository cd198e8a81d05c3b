#include "finance/optionblackscholes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Opens the protected helpers to the tests.
class BlackScholesProbe : public OptionBlackScholes {
public:
  using OptionBlackScholes::CalculateCallOptionValue;
  using OptionBlackScholes::CalculatePutOptionValue;
  using OptionBlackScholes::CumulativeDF;
  using OptionBlackScholes::ProbabilityDF;
};

struct Market {
  double r, T, S, K, sigma, q;
};

::testing::Message Describe(const Market& m) {
  return ::testing::Message() << "r " << m.r << ", T " << m.T << ", S " << m.S << ", K " << m.K << ", sigma " << m.sigma
                              << ", q " << m.q;
}

OptionBlackScholes Priced(const Market& m) {
  OptionBlackScholes o;
  EXPECT_TRUE(o.CalculateValues(m.r, m.T, m.S, m.K, m.sigma, m.q));
  return o;
}

TEST(OptionBlackScholes, NormalDistributionApproximation) {
  EXPECT_NEAR(BlackScholesProbe::CumulativeDF(0), 0.5, 7.5e-8);
  for (double x : {0.1, 0.5, 1.0, 1.96, 3.0, 6.0}) {
    EXPECT_EQ(BlackScholesProbe::CumulativeDF(-x), 1 - BlackScholesProbe::CumulativeDF(x)) << "x " << x;
    EXPECT_NEAR(BlackScholesProbe::CumulativeDF(x), 0.5 * std::erfc(-x / std::sqrt(2.0)), 7.5e-8) << "x " << x;
  }
  EXPECT_NEAR(BlackScholesProbe::ProbabilityDF(0), 0.3989422804014327, 1e-16);
}

// Worked figures at six decimals (r 5 %, one year, at the money, 20 % volatility, no dividend):
// the classic formulas with the polynomial normal distribution.
TEST(OptionBlackScholes, ValuesAndGreeksWithoutDividend) {
  const auto o = Priced({0.05, 1, 100, 100, 0.2, 0});
  EXPECT_TRUE(o.calculated);
  const struct {
    const char* name;
    double actual, expected;
  } rows[] = {
      {"call", o.callOptionValue, 10.450576},      {"put", o.putOptionValue, 5.573518},
      {"call delta", o.greekCallDelta, 0.636831},  {"put delta", o.greekPutDelta, -0.363169},
      {"gamma", o.greekGamma, 0.018762},           {"vega", o.greekVega, 37.524035},
      {"call theta", o.greekCallTheta, -6.414028}, {"put theta", o.greekPutTheta, -1.657881},
      {"call rho", o.greekCallRho, 53.232483},     {"put rho", o.greekPutRho, -41.890459},
  };
  for (const auto& row : rows) EXPECT_NEAR(row.actual, row.expected, 5e-7) << row.name;
}

// With a dividend yield the deltas, gamma, vega and theta carry the dividend discount; the
// older call delta N(d1) = 0.678461 ignored it.
TEST(OptionBlackScholes, DividendYieldEntersValuesAndGreeks) {
  const Market m{0.05, 0.5, 100, 95, 0.25, 0.02};
  const auto o = Priced(m);
  EXPECT_NEAR(o.callOptionValue, 10.392434, 5e-7);
  EXPECT_NEAR(o.putOptionValue, 4.041892, 5e-7);
  EXPECT_NEAR(o.greekCallDelta, 0.671710, 5e-7);
  EXPECT_NEAR(o.greekCallDelta - o.greekPutDelta, std::exp(-m.q * m.T), 1e-15);
}

TEST(OptionBlackScholes, PutCallParity) {
  for (double T : {0.1, 1.0, 5.0})
    for (double S : {50.0, 100.0, 180.0})
      for (double sigma : {0.05, 0.3, 1.5})
        for (double q : {0.0, 0.04}) {
          const Market m{0.03, T, S, 100, sigma, q};
          const auto o = Priced(m);
          EXPECT_NEAR(o.callOptionValue - o.putOptionValue, S * std::exp(-q * T) - 100 * std::exp(-0.03 * T), 1e-9)
              << Describe(m);
        }
}

// The values of the model in closed form with the exact normal distribution (erfc), as a
// reference for the Greeks' formulas.
struct ExactPrices {
  static double N(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }
  static double Call(const Market& m) {
    const double v = m.sigma * std::sqrt(m.T);
    const double d1 = (std::log(m.S / m.K) + (m.r - m.q + m.sigma * m.sigma / 2) * m.T) / v;
    return m.S * std::exp(-m.q * m.T) * N(d1) - m.K * std::exp(-m.r * m.T) * N(d1 - v);
  }
  static double Put(const Market& m) { return Call(m) - m.S * std::exp(-m.q * m.T) + m.K * std::exp(-m.r * m.T); }
};

struct Differences {
  double callDelta, putDelta, gamma, callVega, putVega, callTheta, putTheta, callRho, putRho;
};

// Central differences of the prices that `call` and `put` give.
template <class Call, class Put>
Differences Differentiate(const Market& m, Call call, Put put) {
  auto diff = [&](auto price, double Market::*field, double h) {
    Market up = m, down = m;
    up.*field += h;
    down.*field -= h;
    return (price(up) - price(down)) / (2 * h);
  };
  const double h = 1e-4;
  const double hS = 1e-2;
  Market up = m, down = m;
  up.S += hS;
  down.S -= hS;
  return {
      diff(call, &Market::S, hS),    diff(put, &Market::S, hS),    (call(up) - 2 * call(m) + call(down)) / (hS * hS),
      diff(call, &Market::sigma, h), diff(put, &Market::sigma, h), -diff(call, &Market::T, h),
      -diff(put, &Market::T, h),     diff(call, &Market::r, h),    diff(put, &Market::r, h)};
}

const Market kGreekMarkets[] = {{0.05, 0.5, 100, 95, 0.25, 0.02},
                                {0.05, 1, 100, 100, 0.2, 0},
                                {0.02, 2, 80, 100, 0.35, 0.05},
                                {0.08, 0.25, 120, 100, 0.15, 0.03},
                                {0.03, 1, 100, 60, 0.3, 0.06}};

// Tolerances per Greek: `relative` of the difference, but at least `floor` times the Greek's own
// scale (deltas and gamma are small numbers, theta, vega and rho scale with the prices). Gamma, a
// second difference, gets ten times the relative tolerance.
void ExpectGreeks(const OptionBlackScholes& o, const Differences& d, double relative, double floor, const Market& m) {
  const struct {
    const char* name;
    double greek, difference, scale, loose;
  } rows[] = {{"call delta", o.greekCallDelta, d.callDelta, 0.1, 1},
              {"put delta", o.greekPutDelta, d.putDelta, 0.1, 1},
              {"gamma", o.greekGamma, d.gamma, 0.01, 10},
              {"vega (call)", o.greekVega, d.callVega, 10, 1},
              {"vega (put)", o.greekVega, d.putVega, 10, 1},
              {"call theta", o.greekCallTheta, d.callTheta, 10, 1},
              {"put theta", o.greekPutTheta, d.putTheta, 10, 1},
              {"call rho", o.greekCallRho, d.callRho, 10, 1},
              {"put rho", o.greekPutRho, d.putRho, 10, 1}};
  for (const auto& row : rows)
    EXPECT_NEAR(row.greek, row.difference,
                std::fmax(row.loose * relative * std::fabs(row.difference), floor * row.scale))
        << row.name << " at " << Describe(m);
}

// The Greeks, dividend yield included, are the derivatives of the exact model's price; what is
// left is the polynomial normal distribution in the Greeks (below 7.5e-8 of each term).
TEST(OptionBlackScholes, GreeksAreTheDerivativesOfTheExactPrice) {
  for (const auto& m : kGreekMarkets)
    ExpectGreeks(Priced(m), Differentiate(m, ExactPrices::Call, ExactPrices::Put), 1e-6, 1e-6, m);
}

// Against the model's own prices the agreement is limited by the polynomial normal distribution,
// whose slope is not exactly the density.
TEST(OptionBlackScholes, GreeksMatchDifferencesOfTheModelsPrice) {
  for (const auto& m : kGreekMarkets)
    ExpectGreeks(Priced(m),
                 Differentiate(
                     m, [](const Market& x) { return Priced(x).callOptionValue; },
                     [](const Market& x) { return Priced(x).putOptionValue; }),
                 2e-5, 1e-5, m);
}

TEST(OptionBlackScholes, ImpliedVolatilityRoundTrip) {
  OptionBlackScholes o;
  for (double sigma : {0.05, 0.2, 0.9, 3.5})
    for (double K : {70.0, 100.0, 140.0}) {
      const Market m{0.05, 1, 100, K, sigma, 0.01};
      const double call = BlackScholesProbe::CalculateCallOptionValue(m.r, m.T, m.S, m.K, sigma, m.q);
      const double put = BlackScholesProbe::CalculatePutOptionValue(m.r, m.T, m.S, m.K, sigma, m.q);
      const double foundCall = o.CallOptionImpliedVolatility(m.r, m.T, m.S, m.K, call, m.q, 6);
      const double foundPut = o.PutOptionImpliedVolatility(m.r, m.T, m.S, m.K, put, m.q, 6);
      // Deep in the money at a low volatility the price hardly depends on it: there the found
      // volatility need only give the price back.
      if (Priced(m).greekVega > 1) {
        EXPECT_NEAR(foundCall, sigma, 1e-6) << Describe(m);
        EXPECT_NEAR(foundPut, sigma, 1e-6) << Describe(m);
      }
      EXPECT_NEAR(BlackScholesProbe::CalculateCallOptionValue(m.r, m.T, m.S, m.K, foundCall, m.q), call, 1e-4)
          << Describe(m);
      EXPECT_NEAR(BlackScholesProbe::CalculatePutOptionValue(m.r, m.T, m.S, m.K, foundPut, m.q), put, 1e-4)
          << Describe(m);
    }
  // The searches change no field.
  EXPECT_FALSE(o.calculated);
  EXPECT_EQ(o.callOptionValue, 0);
}

TEST(OptionBlackScholes, ImpliedVolatilityOutsideTheRangeEndsAtItsBounds) {
  OptionBlackScholes o;
  const double call = o.CallOptionImpliedVolatility(0.05, 1, 100, 100, 100.5, 0, 6);
  EXPECT_LT(call, 5.01);
  EXPECT_GT(call, 5.01 - 1e-6);
  const double put = o.PutOptionImpliedVolatility(0.05, 1, 100, 100, 96, 0, 6);
  EXPECT_LT(put, 5.1);
  EXPECT_GT(put, 5.1 - 1e-6);
  const double low = o.CallOptionImpliedVolatility(0.05, 1, 100, 100, 4, 0, 6);
  EXPECT_GT(low, 0);
  EXPECT_LT(low, 1e-6);
  // Digits 0 stop once the interval is at most 1 wide: 5.01 halved three times.
  EXPECT_DOUBLE_EQ(o.CallOptionImpliedVolatility(0.05, 1, 100, 100, 10.450576, 0, 0), 5.01 / 16);
}

// Sixteen or more decimals are below the spacing of doubles near the bound: the search stops at
// fifteen instead of halving for ever.
TEST(OptionBlackScholes, ImpliedVolatilityWithTooManyDecimalsEnds) {
  OptionBlackScholes o;
  for (int digits : {15, 16, 20, 400, 2147483647}) {
    const double sigma = o.CallOptionImpliedVolatility(0.05, 1, 100, 100, 100.5, 0, digits);
    EXPECT_NEAR(sigma, 5.01, 1e-14) << "digits " << digits;
    EXPECT_NEAR(o.CallOptionImpliedVolatility(0.05, 1, 100, 100, 10.450576, 0, digits), 0.2, 1e-6)
        << "digits " << digits;
  }
  EXPECT_TRUE(std::isfinite(o.PutOptionImpliedVolatility(0.05, 1, 100, 100, std::nan(""), 0, 40)));
}

}  // namespace
