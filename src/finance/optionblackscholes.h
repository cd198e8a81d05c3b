#pragma once
// European call and put options on an underlying with a continuous dividend yield (the
// Black-Scholes model in Merton's form): values, the Greeks the details table shows, and the
// implied volatility of a given price.
//
// Arguments come in one order everywhere: r (risk-free rate), T (years to maturity), S (price of
// the underlying), K (strike), then the volatility or the option price, then q (dividend yield).
// Rates, yields and volatilities are fractions per year. Inputs are not checked: T = 0, a zero
// volatility or a price that is not positive give infinite or undefined values.
#include <cstdint>

class OptionBlackScholes {
public:
  double greekCallDelta = 0;
  double greekPutDelta = 0;
  double callOptionValue = 0;
  double putOptionValue = 0;
  double greekGamma = 0;      // the same for call and put
  double greekVega = 0;       // per unit of volatility, the same for call and put
  double greekCallTheta = 0;  // per year
  double greekPutTheta = 0;   // per year
  double greekCallRho = 0;    // per unit of interest rate
  double greekPutRho = 0;
  bool calculated = false;

  // Sets the values and Greeks; returns true.
  bool CalculateValues(double r, double T, double S, double K, double sigma, double q);

  // The volatility, between 0 and 5.01 (call) or 5.1 (put), whose value equals the price, found by
  // bisection to 10^-digits (digits at most 15). A price outside the values of that range gives
  // the end of the range it lies beyond. No field changes.
  double CallOptionImpliedVolatility(double r, double T, double S, double K, double price, double q,
                                     std::int32_t digits) const;
  double PutOptionImpliedVolatility(double r, double T, double S, double K, double price, double q,
                                    std::int32_t digits) const;

protected:
  // The standard normal distribution function by the polynomial approximation 26.2.17 of
  // Abramowitz and Stegun (absolute error below 7.5e-8); N(-x) = 1 - N(x) exactly.
  static double CumulativeDF(double x);
  // The standard normal density.
  static double ProbabilityDF(double x);
  static double CalculateCallOptionValue(double r, double T, double S, double K, double sigma, double q);
  static double CalculatePutOptionValue(double r, double T, double S, double K, double sigma, double q);
};
