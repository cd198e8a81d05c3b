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

// Lays out the columns of the current calculation: the lists are emptied first for calculations
// 2 and 9, then the count and widths, then the headings.
void DetailChange(WMain& w);

}  // namespace details
