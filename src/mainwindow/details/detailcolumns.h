#pragma once
// The columns of the details list for the current calculation: how many, how wide at least and
// what each heading says, handed to the column and heading steps before a schedule is written.
// A calculation without a layout leaves the list as it is.
#include <cstdint>
#include <optional>
#include <string>

class CXCalcValues;
class CXDocValues;
class WMain;

namespace details {

// A column description: the count (2, 3 or 5), the minimum widths ("75, 80, 80, 80, 80") and
// the headings joined by "@", one per column.
struct ColumnLayout {
  std::int32_t count = 0;
  std::string widths;
  std::string headings;
};

// The layout of the record's calculation, or none: the first heading follows the record's
// first-column choice and the document's term unit.
std::optional<ColumnLayout> DetailLayout(const CXCalcValues& cv, const CXDocValues& values);
// The layout of the window's current calculation, or none.
std::optional<ColumnLayout> DetailLayout(const WMain& w);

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

// Lays out the columns of the current calculation: the lists are emptied first for calculations
// 2 and 9, then the count and widths, then the headings.
void DetailChange(WMain& w);

}  // namespace details
