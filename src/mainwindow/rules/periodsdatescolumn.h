#pragma once
// The first column of the details list shows, at the user's choice, the date of each schedule
// row or its number of period (or year). The hidden list DetailPeriodsDates keeps both texts of
// every row (column 1 the date, column 2 the period), so that switching copies one column over
// without computing the schedule again; export and printing read both from it.
#include <cstdint>
#include <optional>
#include <string>

class WMain;

namespace rules {

// Keeps the two texts of schedule row `row` (from 1) and shows the one that cv.ShowPeriodsDates
// chooses (0 the date, 1 the period) in the details list. A row outside the lists beeps at each
// of the three writes and writes nothing.
void UpdatePeriodsDatesRow(WMain& w, std::int32_t row, const std::string& date, const std::string& period);

// Shows the dates (choice 0) or the periods (choice 1) in the first column: read from the kept
// schedule (w.DetailSchedule) when the list shows its rows, otherwise copied from the hidden list
// when both lists have as many rows; with the heading "Date", "Period" (the term in
// periods, or a calculation that counts periods whatever the term: 5, 29, 45) or "Year". The
// choice is kept in cv.ShowPeriodsDates, also when the row counts differ and nothing is copied,
// so that rows written afterwards follow it; it holds across calculations. The window's
// schedule value shows the same choice under the same heading.
void ShowPeriodsDates(WMain& w, std::int32_t choice);

// Whether column 1, showing periods, counts payment periods rather than years: when the term is
// counted in periods (durationType 1), or for the calculations whose rows are payment periods
// whatever the term's unit (annuity, date series, investments, the extra-principal loan, the
// fractional withdrawals). The
// screen, the export and the printout head the column by this one rule.
bool FirstColumnCountsPeriods(std::int32_t id, std::int32_t durationType);

// The heading of column 1 once it shows the dates (0) or the periods (1) of calculation `id`:
// "Date"; "Period" when the column counts periods (above); "Year" otherwise. None for another
// choice: the heading stays.
std::optional<std::string> ChosenFirstHeading(std::int32_t choice, std::int32_t id, std::int32_t durationType);

}  // namespace rules
