/*
 * Fills the yearly depreciation table from vectors that the depreciation object already holds; the
 * amounts are copied, not calculated here. Both entry points run WriteYears and differ only in
 * where the number of years comes from. That number is also left in cv.DetailPeriods, and it sets
 * the row count, the progress range and the loop.
 */
#include <cstddef>
#include <vector>

#include "base/convert.h"
#include "finance/depreciation.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kPercent = 2;
constexpr std::int32_t kDepreciation = 3;
constexpr std::int32_t kAccumulated = 4;
constexpr std::int32_t kBookValue = 5;

// Element `year` of a table of the depreciation object; an element it lacks writes nothing.
void WriteElement(ScheduleContext& s, std::int32_t row, std::int32_t column, const std::vector<double>& values,
                  std::int32_t year, std::int32_t decimals) {
  if (year >= 0 && static_cast<std::size_t>(year) < values.size())
    WriteValue(s, row, column, values[static_cast<std::size_t>(year)], decimals);
}

// Year rows copied from the depreciation object's tables; column 1 holds the year, with no
// dates. Without a depreciation object the table stays empty.
void WriteYears(ScheduleContext& s, bool macrs) {
  CXCalcValues& cv = s.cv;
  const OTDepreciation* depreciation = cv.Depreciation.get();
  if (!depreciation) {
    s.table.SetRowCount(0);
    return;
  }
  // The MACRS percentages have an element for year 0 as well, so the years are one fewer than the
  // elements: 7 elements give years 1 to 6. Otherwise the asset's life gives the count.
  cv.DetailPeriods = macrs ? static_cast<std::int32_t>(depreciation->depreciationpct.size()) - 1
                           : platform::CInt32(depreciation->life);
  const std::int32_t years = cv.DetailPeriods;
  const std::int32_t amounts = cv.PrecisionAmt;
  const std::int32_t percent = MGlobalsAndConstants::gPercentageRounding;

  s.table.SetRowCount(years + 1);
  s.progress.reset(years);
  s.table.SetCell(1, 1, "0");
  // Year 0 has only a book value; its percentage, depreciation and accumulated cells are left
  // unwritten.
  WriteElement(s, 1, kBookValue, depreciation->remainingbookvalue, 0, amounts);
  for (std::int32_t year = 1; year <= years; ++year) {
    s.progress.increment(year);
    // Row 1 is year 0, so each year stands one row below its number: year 3 goes to row 4 but
    // reads element 3.
    WriteValue(s, year + 1, 1, year, 0);
    WriteElement(s, year + 1, kPercent, depreciation->depreciationpct, year, percent);
    WriteElement(s, year + 1, kDepreciation, depreciation->depreciationyear, year, amounts);
    WriteElement(s, year + 1, kAccumulated, depreciation->depreciationaccumulated, year, amounts);
    WriteElement(s, year + 1, kBookValue, depreciation->remainingbookvalue, year, amounts);
  }
  s.progress.done();
}
}  // namespace

void DepreciationClassic(ScheduleContext& s) { WriteYears(s, false); }

void DepreciationMACRS(ScheduleContext& s) { WriteYears(s, true); }

}  // namespace schedules
