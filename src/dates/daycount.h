#pragma once
// Year fractions between two day numbers under sixteen day-count conventions. Each convention's
// value is the code documents store and the day-count pop-up offers; a document may hold a code
// that names no convention, and its year fraction is 0.
// 30/360 forms the days in integers and divides once; the other 30-day conventions add years,
// months over 12 and days over 360 as reals. Equal dates give 0 under every convention.
#include <cstdint>

#include "texts/classtexts.h"

namespace MDaycount {

enum class DayCount : std::int32_t {
  // Actual days (N = end - start).
  // N / 365 (ISDA 2006 Definitions 4.16(d), Actual/365 (Fixed)).
  kAct365Fixed = 0,
  // N / 360 (4.16(e)).
  kAct360 = 1,
  // The days in each calendar year divided by that year's length (4.16(b), Actual/Actual (ISDA)).
  kActAct = 2,
  // Whole years counted back from the end date, then the stub over 365 or 366 (the AFB
  // actual/actual method).
  kActActEur = 22,
  // N / 366 when the end date's year is a leap year, else N / 365.
  kAct365Leap = 23,
  // N less the 29 Februaries d with start <= d < end, over 365: four years from a 29 February
  // count 1460 days like any other four years.
  kAct365NoLeap = 21,

  // 30-day months, the days of the month adjusted first.
  // D2 = 31 with D1 30 or 31 becomes 30; D1 = 31 becomes 30.
  k30360 = 3,
  // The same rules (4.16(f), 30/360 or Bond Basis).
  k30360Isda = 6,
  // Any 31st becomes 30 (4.16(g), Eurobond Basis).
  k30E360 = 4,
  // D1 = 31 becomes 30; D2 = 31 counts as the 1st of the next month.
  k30EPlus360 = 5,
  // D1 = 31 becomes 30; D2 = 31 with D1 < 30 counts as the 1st of the next month.
  k30360UsBond = 12,

  // 30-day months with the end of February adjusted too.
  // A 31st or a last day of February becomes 30, the termination date included (4.16(h)).
  k30E360Isda = 8,
  // D1 a 31st or the last of February becomes 30; D2 a 31st, whatever D1 is, or the last of
  // February when the start is too, becomes 30.
  k30360Us = 9,
  // D1 as under 30/360 US; D2 the last of February when the start is too becomes 30; then
  // D2 = 31 with D1 = 30 becomes 30.
  k30360Sia = 10,
  // D1 as under 30/360 US; then D2 = 31 with D1 = 30 becomes 30; the end of February stays.
  k30360Bma = 11,
  // A day after the 27th of February or a 31st becomes 30 (the Italian rule).
  k30360It = 7,
};

// The year fraction from start to end. The dates are not reordered: a start after the end
// applies the same formulas as they stand.
double Daycount(DayCount code, std::int32_t start, std::int32_t end);

// The 29 Februaries d with start <= d < end, which act/365 NL leaves out of the days,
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
