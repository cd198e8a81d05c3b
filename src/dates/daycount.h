#pragma once
// Year fractions between two day numbers under sixteen day-count conventions, chosen by code.
//
// Actual days (N = end - start):
//   0  act/365 F    N / 365 (ISDA 2006 Definitions 4.16(d), Actual/365 (Fixed))
//   1  act/360      N / 360 (4.16(e))
//   2  act/act      the days in each calendar year divided by that year's length (4.16(b),
//                   Actual/Actual (ISDA))
//   22 act/act EUR  whole years counted back from the end date, then the stub over 365 or 366
//                   (the AFB actual/actual method)
//   23 act/365 L    N / 366 when the end date's year is a leap year, else N / 365
//   21 act/365 NL   N less the 29 Februaries d with start <= d < end, over 365: four years
//                   from a 29 February count 1460 days like any other four years
// 30-day months, the days of the month adjusted first:
//   3  30/360       D2 = 31 with D1 30 or 31 becomes 30; D1 = 31 becomes 30
//   6  30/360 ISDA  the same rules (4.16(f), 30/360 or Bond Basis)
//   4  30E/360      any 31st becomes 30 (4.16(g), Eurobond Basis)
//   5  30E+/360     D1 = 31 becomes 30; D2 = 31 counts as the 1st of the next month
//   12 30/360 US Bond  D1 = 31 becomes 30; D2 = 31 with D1 < 30 counts as the 1st of the next
//                   month
// 30-day months with the end of February adjusted too:
//   8  30E/360 ISDA a 31st or a last day of February becomes 30, the termination date
//                   included (4.16(h))
//   9  30/360 US    D1 a 31st or the last of February becomes 30; D2 a 31st, whatever D1 is,
//                   or the last of February when the start is too, becomes 30
//   10 30/360 SIA   D1 as under 9; D2 the last of February when the start is too becomes 30;
//                   then D2 = 31 with D1 = 30 becomes 30
//   11 30/360 BMA   D1 as under 9; then D2 = 31 with D1 = 30 becomes 30; the end of February
//                   stays
//   7  30/360 IT    a day after the 27th of February or a 31st becomes 30 (the Italian rule)
// Code 3 forms the days in integers and divides once; the other 30-day codes add years, months
// over 12 and days over 360 as reals. Equal dates give 0 under every code, any other code 0.
#include <cstdint>

#include "texts/classtexts.h"

namespace MDaycount {

// The year fraction from start to end. The dates are not reordered: a start after the end
// applies the same formulas as they stand.
double Daycount(std::int32_t code, std::int32_t start, std::int32_t end);

// The 29 Februaries d with start <= d < end, which act/365 NL (code 21) leaves out of the days,
// so that whole years count 365 days each, also from one 29 February to another. Reversed dates
// count the same days, with the sign of end - start.
std::int32_t LeapDaysLeftOut(std::int32_t start, std::int32_t end);

// Captions of the three groups of conventions and of the actuarial counts.
using MDaycountTexts::Daycount30FebGroup;
using MDaycountTexts::Daycount30Group;
using MDaycountTexts::DaycountActGroup;
using MDaycountTexts::DaycountActuarial;
using MDaycountTexts::DaycountActuarial360DayYearGroup;
using MDaycountTexts::DaycountActuarial364DayYearGroup;
using MDaycountTexts::DaycountActuarial365DayYearGroup;

}  // namespace MDaycount
