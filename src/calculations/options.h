#pragma once
// European calls and puts on a stock with a continuous dividend yield, valued with the
// Black-Scholes model, and the volatility that gives an option's market price.
//
// Rates, yields and volatilities are fractions a year (5 % is 0.05); the term is in years.
#include <cstdint>

#include "finance/optionblackscholes.h"

namespace calculations {

enum class OptionKind { call, put };

struct OptionTerms {
  double riskFreeRate = 0;
  double years = 0;
  double stockPrice = 0;
  double dividendYield = 0;
  double strike = 0;
  // The volatility the prices are computed at.
  double volatility = 0;
  // The market price of the option of `kind`, for the implied volatility.
  double optionPrice = 0;
  OptionKind kind = OptionKind::call;
  // The implied volatility is searched to 10^-searchDigits.
  std::int32_t searchDigits = 6;
};

struct OptionPricingResults {
  double call = 0;
  // The put; a rounding error can leave it just below 0 when it is worth nothing.
  double put = 0;
  // The valuation with its Greeks, for the details.
  OptionBlackScholes valuation;
};

// How the volatility search ended.
enum class VolatilityStatus {
  found,
  // The price needs a volatility above the highest the search tries (500 % a year).
  aboveSearchRange,
};

struct ImpliedVolatilityResults {
  double volatility = 0;
  VolatilityStatus status = VolatilityStatus::found;
};

// The call and the put at the given volatility.
OptionPricingResults BSOptionPricing(const OptionTerms& t);
// The volatility at which the option of `kind` is worth `optionPrice`.
ImpliedVolatilityResults BSImpliedVolatility(const OptionTerms& t);

}  // namespace calculations
