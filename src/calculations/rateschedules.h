#pragma once
// The schedule of the effective rates: the effective annual rate of a nominal rate under every
// compounding frequency the calculator offers.
#include <cstdint>

#include "calculations/schedule.h"

namespace calculations {

// One row per frequency (1, 2, 4, 6, 12, 24, 26, 52, 360 and 365 compoundings a year), then a
// row for continuous compounding ("∞"): the frequency as a count in column 1, the effective
// annual rate of `nominalRate` (a fraction) in column 2, with the `decimals` of the results.
Schedule EffectiveRatesSchedule(double nominalRate, std::int32_t decimals);
constexpr std::int32_t kEffectiveRatesRows = 11;

}  // namespace calculations
