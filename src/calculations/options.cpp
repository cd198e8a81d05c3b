/*
 * Prices a European call and put in one pass, or searches for the volatility that matches a market
 * price, by handing the terms to OptionBlackScholes and copying out what it returns.
 */
#include "calculations/options.h"

namespace calculations {

namespace {
// The volatility search ends above 500 % a year; a result beyond it says only that it lies past.
constexpr double kOptionsHighestVolatilityPercent = 500;
}  // namespace

OptionPricingResults BSOptionPricing(const OptionTerms& t) {
  OptionPricingResults r;
  r.valuation.CalculateValues(t.riskFreeRate, t.years, t.stockPrice, t.strike, t.volatility, t.dividendYield);
  r.call = r.valuation.callOptionValue;
  r.put = r.valuation.putOptionValue;
  return r;
}

ImpliedVolatilityResults BSImpliedVolatility(const OptionTerms& t) {
  const OptionBlackScholes search;
  ImpliedVolatilityResults r;
  // The kind picks the search because optionPrice is the price of that one option; t.volatility is
  // not read here.
  r.volatility = t.kind == OptionKind::call
                     ? search.CallOptionImpliedVolatility(t.riskFreeRate, t.years, t.stockPrice, t.strike,
                                                          t.optionPrice, t.dividendYield, t.searchDigits)
                     : search.PutOptionImpliedVolatility(t.riskFreeRate, t.years, t.stockPrice, t.strike, t.optionPrice,
                                                         t.dividendYield, t.searchDigits);
  // The result is a fraction, so 5.2 becomes 520 and is flagged, while exactly 500 still counts as
  // found.
  if (100 * r.volatility > kOptionsHighestVolatilityPercent) r.status = VolatilityStatus::aboveSearchRange;
  return r;
}

}  // namespace calculations
