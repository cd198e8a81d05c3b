#pragma once
// The Options group: European calls and puts on a stock with a continuous dividend yield, valued
// with the Black-Scholes model. The pricing binds its valuation to the details schedule, which
// lists the Greeks.
class CalculationWindow;

namespace calculate {

// Risk-free rate, term in years, stock price, dividend yield, strike price and volatility: the
// call price and the put price (shown without its sign, so that a rounding error just below 0
// shows no minus), with at least six decimals.
void BSOptionPricing(CalculationWindow& w);
// The same inputs with the call's or the put's market price (Choice::OptionCallPut) in place of
// the volatility: the volatility that gives that price, "> 500 %" past the search's range.
void BSImpliedVolatility(CalculationWindow& w);

}  // namespace calculate
