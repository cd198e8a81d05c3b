#pragma once
// Day numbers and calendar arithmetic. A day number counts calendar days from 1 January 1904
// (day 0); days before 1904 are negative. Day 35064 is 1 January 2000, day 108477 is
// 31 December 2200. The calendar is Gregorian throughout: 2000 is a leap year, 2100 is not.
// Operations on two day numbers take them in either order.
#include <cstdint>

#include "dates/date.h"

namespace MDates {

// The day number of the date's calendar day: its seconds divided by 86400, the time of day
// dropped, so a date value holding the current time gives today, never tomorrow.
std::int32_t Daynumber(const Date& date);
// Moves the date to midnight at the start of the day.
void Daynumber(Date& date, std::int32_t daynumber);

std::int32_t DaynumberFromDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year);
std::int32_t YearFromDaynumber(std::int32_t daynumber);
// 366 for a leap year, else 365.
std::int32_t DaysInYear(std::int32_t year);

// The next day is the first of a month.
bool IsLastDayOfMonth(const Date& date);
// The next day is 1 March: 28 February of a common year, 29 February of a leap year.
bool IsLastDayOfFebruary(const Date& date);

// Month 1 to 12 and day 1 to the length of that month in that year.
bool IsValidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year);
bool IsInvalidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year);

// The last day of the month (1 to 12) of year, as a day number and as its day of the month.
std::int32_t UltimoDaynumberFromMonthYear(std::int32_t month, std::int32_t year);
std::int32_t UltimoDayFromMonthYear(std::int32_t month, std::int32_t year);

// The month (1 to 12), and its year, that lie delta months (negative: back) from month of
// year.
std::int32_t NewMonthFromMonthDelta(std::int32_t month, std::int32_t delta);
std::int32_t NewYearFromMonthYearDelta(std::int32_t month, std::int32_t year, std::int32_t delta);

// The number of 29 Februaries between two days. Within one year a 29 February on the start
// day counts and one on the end day does not; across years both count.
std::int32_t LeapDaysBetweenDaynumbers(std::int32_t first, std::int32_t second);
// The number of leap years that lie whole (1 January to 31 December) between two days.
std::int32_t LeapYearsBetweenDaynumbers(std::int32_t first, std::int32_t second);

// The actual days between two dates.
std::int32_t ExactTimeDays(std::int32_t first, std::int32_t second);
// Days between two dates counted as 360-day years and 30-day months, with the days of the
// month as they stand (a 31st counts 31, the end of February is not moved).
std::int32_t ApproximateTimeDays(std::int32_t first, std::int32_t second);

// The day one year earlier as the act/act EUR day count steps back: same month and day, the
// end of February of a common year going back to 29 February of a leap year. From 29 February
// the step goes to 28 February of the common year before.
std::int32_t SubtractYearAFB(std::int32_t daynumber);

// Today's day number, as the windows read it from the clock. The dates never read the clock
// themselves: SetupToday asks the reader installed here.
using TodayReader = std::int32_t (*)();
void SetTodayReader(TodayReader reader);
// Sets MGlobalsAndConstants::gToday to what the installed reader gives; with none installed
// (the start value) gToday stays as it is.
void SetupToday();

}  // namespace MDates
