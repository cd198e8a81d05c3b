#pragma once
// The schedules of the Interest group: the one row of interest between two dates, the pieces of
// the variable-rate table that an interval touches, and the compound-interest factors period by
// period.
#include <cstdint>

#include "calculations/interest.h"
#include "calculations/schedule.h"

namespace calculations {

// Simple or actuarial interest between dates: one row with the two dates, the whole periods and
// odd days of the count ("-/-" under continuous compounding), the rate and the interest with the
// amounts' decimals.
Schedule InterestDatesSchedule(const InterestDatesTerms& t, const ActuarialInterestResults& r);

// Compound interest between dates: at a fixed rate (no pieces in `r`) one row with the two dates,
// the interest days, the rate and the interest; over the variable-rate table one row per period
// the interval touches (the pieces of `r`), each with its days, the table's rate plus the rate
// typed, and its interest.
// A table without a period gives no rows at all (the list keeps what it showed). Rows past 48
// show the progress bar.
Schedule CompoundInterestDatesSchedule(const CompoundInterestTerms& t, const CompoundInterestResults& r,
                                       ScheduleRun& run);

// The compound-interest factors of the family for 1 to t.periods periods, the period in column 1.
// The present worth of a future amount and the sinking-fund factor take the decimals the
// precision settings give an amount of their size; every other factor `decimals`.
Schedule FactorTableSchedule(const FactorTerms& t, std::int32_t decimals, ScheduleRun& run);

}  // namespace calculations
