#pragma once
// The schedules of the coupon bond: its book value coupon period by coupon period, and the
// cash flows whose mean time is its duration.
#include <cstdint>

#include "calculations/bonds.h"
#include "calculations/schedule.h"

namespace calculations {

// The effective-interest method from the coupon day on or before settlement: each period's
// interest at the required yield, less the coupon, adjusts the book value, which ends at the
// redemption value up to rounding. Column 1 holds the coupon days, with no period alternative;
// the amounts take `decimals`.
Schedule BondBookValueSchedule(const CouponBondTerms& t, const BondBookValueResults& r, std::int32_t decimals,
                               ScheduleRun& run);

// Every remaining cash flow at its time in years from settlement (30/360), discounted at the
// required yield made effective a year: the present values add up to the duration's price, the
// weights to 1 and time times weight to the Macaulay duration, shown in a totals row. The times
// take the settings' percentage decimals, the amounts `decimals` (one more than the amounts of
// the bond, as the duration results show).
Schedule BondDurationSchedule(const CouponBondTerms& t, const BondDurationResults& r, std::int32_t decimals,
                              std::int32_t timeDecimals, ScheduleRun& run);

}  // namespace calculations
