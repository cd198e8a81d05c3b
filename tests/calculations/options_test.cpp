// The Black-Scholes calculations without a window. The expected prices are the closed formula
// evaluated in Python with the exact normal distribution (math.erfc); the engine's polynomial
// approximation of it is good to 7.5e-8, so prices agree to 2e-5 on a stock of 100. The
// at-the-money figures (r 5 %, T 1, S = K = 100, sigma 20 %) are also those the window shows.
#include <gtest/gtest.h>

#include <cmath>

#include "calculations/options.h"

namespace {

using calculations::OptionKind;
using calculations::OptionTerms;
using calculations::VolatilityStatus;

struct Market {
  double r, T, S, K, sigma, q;
  // The call, the put and the call's delta e^(-qT) N(d1), from Python.
  double call, put, callDelta;
};

// r, T, S, K, sigma, q; call, put, call delta.
constexpr Market kOptionMarkets[] = {
    {0.05, 1, 100, 100, 0.2, 0, 10.4505835722, 5.5735260223, 0.6368306512},
    {0.05, 1, 100, 100, 0.2, 0.03, 8.6525285539, 6.7309176492, 0.5621399978},
    {0, 0.25, 100, 80, 0.4, 0, 21.1859295132, 1.1859295132, 0.8879537712},
    {0.05, 2, 100, 120, 0.1, 0.03, 1.1752399587, 15.5792767646, 0.1645502794},
    {0.08, 0.5, 50, 55, 0.3, 0.02, 2.8545257191, 6.1954531850, 0.4158535767},
};

OptionTerms TermsOf(const Market& m) {
  OptionTerms t;
  t.riskFreeRate = m.r;
  t.years = m.T;
  t.stockPrice = m.S;
  t.strike = m.K;
  t.volatility = m.sigma;
  t.dividendYield = m.q;
  return t;
}

}  // namespace

TEST(OptionCalculations, PricesAgreeWithTheClosedForm) {
  for (const Market& m : kOptionMarkets) {
    const calculations::OptionPricingResults r = calculations::BSOptionPricing(TermsOf(m));
    EXPECT_NEAR(r.call, m.call, 2e-5) << "K " << m.K << ", T " << m.T << ", q " << m.q;
    EXPECT_NEAR(r.put, m.put, 2e-5) << "K " << m.K << ", T " << m.T << ", q " << m.q;
    // The valuation kept for the details is the one priced.
    EXPECT_TRUE(r.valuation.calculated);
    EXPECT_DOUBLE_EQ(r.valuation.callOptionValue, r.call);
    EXPECT_NEAR(r.valuation.greekCallDelta, m.callDelta, 1e-6) << "K " << m.K << ", T " << m.T << ", q " << m.q;
  }
  // The window's figures of the at-the-money option, as the engine computes them.
  const calculations::OptionPricingResults r = calculations::BSOptionPricing(TermsOf(kOptionMarkets[1]));
  EXPECT_NEAR(r.call, 8.652526, 5e-7);
  EXPECT_NEAR(r.put, 6.730915, 5e-7);
}

TEST(OptionCalculations, AWorthlessPutCanComeOutJustBelowZero) {
  // Deep in the money for the call: the put's two terms cancel.
  const calculations::OptionPricingResults r =
      calculations::BSOptionPricing(TermsOf({0.1, 1, 200, 100, 0.1, 0, 0, 0, 0}));
  EXPECT_NEAR(r.put, 0, 1e-12);
  EXPECT_NEAR(r.call, 200 - 100 * std::exp(-0.1), 1e-9);
}

TEST(OptionCalculations, TheImpliedVolatilityGivesThePriceBack) {
  for (const Market& m : kOptionMarkets) {
    for (const OptionKind kind : {OptionKind::call, OptionKind::put}) {
      OptionTerms t = TermsOf(m);
      t.volatility = 0;
      t.kind = kind;
      t.searchDigits = 6;
      // The engine's own price, so that the search can find the volatility exactly.
      const calculations::OptionPricingResults priced = calculations::BSOptionPricing(TermsOf(m));
      t.optionPrice = kind == OptionKind::call ? priced.call : priced.put;
      const calculations::ImpliedVolatilityResults r = calculations::BSImpliedVolatility(t);
      EXPECT_EQ(r.status, VolatilityStatus::found) << "K " << m.K << (kind == OptionKind::call ? " call" : " put");
      EXPECT_NEAR(r.volatility, m.sigma, 1e-6) << "K " << m.K << (kind == OptionKind::call ? " call" : " put");
    }
  }
}

TEST(OptionCalculations, APriceBeyondTheSearchSaysSo) {
  struct Case {
    const char* what;
    OptionKind kind;
    double price;
    VolatilityStatus status;
  };
  for (const Case& c : {
           // A call is worth less than the stock at any volatility.
           Case{"a call above the stock price", OptionKind::call, 150, VolatilityStatus::aboveSearchRange},
           Case{"a put above the discounted strike", OptionKind::put, 99, VolatilityStatus::aboveSearchRange},
           // The textbook at-the-money prices give 20 % back.
           Case{"the at-the-money call", OptionKind::call, 10.450576, VolatilityStatus::found},
           Case{"the at-the-money put", OptionKind::put, 5.573518, VolatilityStatus::found},
       }) {
    OptionTerms t = TermsOf(kOptionMarkets[0]);
    t.kind = c.kind;
    t.optionPrice = c.price;
    t.searchDigits = 6;
    const calculations::ImpliedVolatilityResults r = calculations::BSImpliedVolatility(t);
    EXPECT_EQ(r.status, c.status) << c.what;
    if (c.status == VolatilityStatus::found) {
      EXPECT_NEAR(r.volatility, 0.2, 1e-6) << c.what;
    } else {
      EXPECT_GT(r.volatility, 5) << c.what;
    }
  }
}
