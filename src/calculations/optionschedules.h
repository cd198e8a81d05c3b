#pragma once
// The schedule of the option pricing: the Greeks of the call and the put.
#include <cstdint>

#include "calculations/schedule.h"
#include "finance/optionblackscholes.h"

namespace calculations {

// Delta, gamma, vega, theta and rho of the call (column 2) and the put (column 3), nine decimals,
// each row under the Greek's own name (the same in every language): vega and rho per percentage
// point of volatility and rate, theta per calendar day.
Schedule OptionGreeksSchedule(const OptionBlackScholes& valuation);
constexpr std::int32_t kOptionGreeksRows = 5;

}  // namespace calculations
