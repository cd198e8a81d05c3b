#pragma once
// Interest over the variable-rate table chosen for calculations (the window's mainTable, its
// startDay and rate): a value grown from a start day to an end day, the rate changing at each of
// the table's period starts, and the interest days of a span under a day-count code.
#include <cstdint>

class WMain;

namespace rules {

// The interest days from `from` to `to`. Day-count codes that count actual days (`actual`):
// the days between, less the 29 Februaries that act/365 NL (code 21) leaves out of its year
// fractions. The 30/360 family: the code's year fraction times 360, to the nearest day (the
// product is whole up to rounding error, which truncation would turn into a lost day). The
// whole span of a calculation and the pieces of a variable-rate span are counted alike, so that
// their days agree.
std::int32_t InterestDays(std::int32_t dayCount, bool actual, std::int32_t from, std::int32_t to);

// The value at endDay of startValue at startDay. Period i of the table runs from
// startDay(i) up to startDay(i + 1); the span splits at every period start
// between the two days, and each piece grows at its period's rate (percent) plus addRate (a
// fraction) under values.DayCountMethod, compounded cv.InputCompoundingPeriods times a year or
// with simple interest (never). With simple interest (carried.CompoundingType 1) every piece earns on
// the start value, otherwise on the value reached so far. Each piece's grown amount is rounded
// to cv.Precision decimals by values.RoundInterestType.
//
// Leaves the periods of the two days in cv.StartIndex and cv.EndIndex, and the days and the
// interest of each piece in cv.PeriodicDays and cv.PeriodicInterestAmount at its period's index;
// both are sized to the table, element 0 set to 0, the elements outside the span left as they
// were. The date fields keep both days within the table; a day outside it still reads nothing
// beyond the table: a day before its first period counts in period 1, a day at or beyond its end
// in the last period. A table without periods gives the start value and no piece.
double CalculateTable(WMain& w, double startValue, std::int32_t startDay, std::int32_t endDay, double addRate);

}  // namespace rules
