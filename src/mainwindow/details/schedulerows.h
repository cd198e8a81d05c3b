#pragma once
// The row conventions that every schedule follows. A period schedule has one row per period,
// row 1 for period 0 and row n + 1 for period n. Column 1 holds both texts of its row: the
// period number without decimals and grouped ("1,000"), and the date of the period, stepped
// from the start date by the payment frequency under the details date rule, always from the
// start date, never from the previous row, so that a start on the 31st does not drift after a
// shorter month. Value cells are formatted once, with the decimals the schedule names; the
// values themselves are never rounded.
#include <cstdint>
#include <string>

#include "mainwindow/details/schedulecontext.h"

namespace schedules {

// Rows whose balance stays below this after the last payment show a balance of 0.
inline constexpr double kZeroBalance = 0.0000001;

// The period number n as column 1 shows it: no decimals, grouped.
std::string PeriodText(std::int32_t n);
// The date m payment periods after the start date, in the system's short-date order.
std::string PeriodDate(const ScheduleContext& s, std::int32_t m);
// Column 1 of row `row` for period n: the period text of n and the date of n rows, where a row
// gathers cv.PeriodFactor payment periods.
void WritePeriodColumn(ScheduleContext& s, std::int32_t row, std::int32_t n);
// Column 1 of row `row` for payment period j, one payment period per row whatever the term's
// unit: the period text of j and the date j payment periods on.
void WritePaymentPeriodColumn(ScheduleContext& s, std::int32_t row, std::int32_t j);
// Column 1 of row `row` with its own two texts.
void WriteFirstColumn(ScheduleContext& s, std::int32_t row, const std::string& date, const std::string& period);
// A value cell, formatted with `decimals` decimals.
void WriteValue(ScheduleContext& s, std::int32_t row, std::int32_t column, double value, std::int32_t decimals);
// Column 1 (both texts) and value columns 2 to 5 of row `row` all showing `text`: the ellipsis
// row ("...") of a schedule cut at its maximum term.
void WriteTextRow(ScheduleContext& s, std::int32_t row, const std::string& text);
// After the last row: column 1 shows what cv.ShowPeriodsDates chooses, under its heading.
void ShowChosenColumn(ScheduleContext& s);

}  // namespace schedules
