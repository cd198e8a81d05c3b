#pragma once
// The schedules of the Dates group: a series of dates with the days between them, the year
// fraction of a span under every convention, the whole periods and odd days of a span under
// every compounding, and a country's bank holidays of a year.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calculations/dates.h"
#include "calculations/schedule.h"

class OTBankHolidays;

namespace calculations {

// The dates stepped from the start (each from the start, never from the previous date), forward
// or backward; period 0 is the start itself, unmoved. Column 1 holds each date with its period;
// columns 2 to 5 the days from the earlier to the later of two neighbouring dates, counted
// actual, 30/360, 30E/360 and actuarially.
Schedule DateSeriesSchedule(const DateSeriesTerms& t, ScheduleRun& run);

// 47 rows in six groups, each opened by its caption and closed by an empty row: the day-count
// conventions by name and the actuarial counts of every frequency on years of 365, 364 and 360
// days, each with its year fraction of the span, nine decimals.
Schedule YearFractionsSchedule(const DateSpan& span);
constexpr std::int32_t kYearFractionsRows = 47;

// A compounding as the pop-up lists it: its text and its compoundings a year.
using CompoundingRow = std::pair<std::string, PeriodsPerYear>;

// One row per compounding: its text, the whole periods and the odd days of the span ("-" under
// continuous compounding). A frequency the count refuses shows what the count held before it.
Schedule PeriodsDaysSchedule(const DateSpan& span, const std::vector<CompoundingRow>& compoundings);

// A country's bank holidays of a year that fall on weekdays, by day, each with its name.
struct HolidayList {
  std::vector<std::int32_t> days;
  std::vector<std::string> names;
};
HolidayList BankHolidays(OTBankHolidays& calendar, const std::string& country, std::int32_t year);

// One row per holiday: its long date and its name.
Schedule BankHolidaysSchedule(const HolidayList& holidays);

}  // namespace calculations
