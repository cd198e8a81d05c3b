#pragma once
// Stepping a day number by payment periods, with the end-of-month and business-day rules.
// Business days are Monday to Friday; public holidays play no part here. A schedule computes
// every date from its start day and the period index, never from the previous row's date, so
// the end-of-month rule always looks at the start day.
//
// Periods-per-year codes: 1, 2, 4, 6 and 12 step 12 / code months; 24 steps half months;
// 26 and 52 step 364 / code days (14 and 7); 365 steps single days. 0 (never), 360 and 999
// (continuous) are not stepped.
//
// Date rules: 0 none; 1 end of month (a start day on the last day of its month steps to the
// last day of the target month); 2 preceding weekday; 3 following weekday; 4 preceding
// modified (as 2 unless that leaves the month, then as 3); 5 following modified (as 3 unless
// that leaves the month, then as 2). Month stepping knows all six, half-month stepping only
// 0 and 1, and day and week stepping none.
#include <cstdint>

#include "dates/date.h"

namespace MDates {

// The day n periods (negative: back) from the day; 0 for a code that is not stepped.
std::int32_t AdjustDate(std::int32_t daynumber, std::int32_t periodsPerYear, std::int32_t n, std::int32_t rule);
// The day that many months from the day. A day of the month that the target month lacks
// becomes its last day (31 January + 1 month is 28 or 29 February). A rule outside 0 to 5
// adjusts nothing.
std::int32_t AdjustDateMonths(std::int32_t daynumber, std::int32_t months, std::int32_t rule);
// The day that many half months from the day; unchanged for a rule other than 0 and 1.
std::int32_t AdjustDateHalfMonths(std::int32_t daynumber, std::int32_t halfMonths, std::int32_t rule);
// The coupon date n periods before the day under the end-of-month rule, so that month ends
// stay month ends (a semiannual bond maturing on 30 June pays on 31 December).
std::int32_t PreviousCouponDay(std::int32_t daynumber, std::int32_t periodsPerYear, std::int32_t n);

// The date's day number, moved off a weekend: to the Monday after, the Friday before, or as
// date rules 5 and 4 say.
std::int32_t FollowingBusinessDay(const Date& date);
std::int32_t PrecedingBusinessDay(const Date& date);
std::int32_t FollowingBusinessDayModified(const Date& date);
std::int32_t PrecedingBusinessDayModified(const Date& date);

// The day number of the last day of the month (1 to 12) of year.
std::int32_t GetLastDaynumberInMonthYear(std::int32_t month, std::int32_t year);

}  // namespace MDates
