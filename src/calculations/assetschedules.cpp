/*
 * Lays generated depreciation tables out as schedule rows. DepreciationYears fixes the number of
 * rows, and the loop then fills one row per year through bounds-checked lookups. The run is reset
 * with the number of years, asked before each later row whether to stop, and told it is done only
 * when the loop completes.
 */
#include "calculations/assetschedules.h"

#include <cstddef>
#include <vector>

#include "base/convert.h"

namespace calculations {

namespace {
constexpr std::int32_t kDepreciationPercent = 2;
constexpr std::int32_t kDepreciationYear = 3;
constexpr std::int32_t kDepreciationAccumulated = 4;
constexpr std::int32_t kDepreciationBookValue = 5;

// A pointer rather than a value lets callers tell a missing year from a stored 0.
const double* DepreciationElement(const std::vector<double>& values, std::int32_t year) {
  return year >= 0 && static_cast<std::size_t>(year) < values.size() ? &values[static_cast<std::size_t>(year)]
                                                                     : nullptr;
}

void SetDepreciationAmount(Schedule& s, std::int32_t row, std::int32_t column, const std::vector<double>& values,
                           std::int32_t year, std::int32_t decimals) {
  if (const double* v = DepreciationElement(values, year)) s.Set(row, column, ScheduleCell::Amount(*v, decimals));
}
}  // namespace

std::int32_t DepreciationYears(const DepreciationResults& r, bool macrs) {
  // Index 0 of the MACRS table is year 0, so 7 entries mean 6 years; a classic life is cut to
  // whole years.
  return macrs ? static_cast<std::int32_t>(r.schedule.depreciationpct.size()) - 1 : platform::CInt32(r.schedule.life);
}

Schedule DepreciationSchedule(const DepreciationResults& r, bool macrs, ScheduleRun& run) {
  const OTDepreciation& d = r.schedule;
  const std::int32_t years = DepreciationYears(r, macrs);
  const std::int32_t decimals = d.precision;
  Schedule s;
  // Year n sits in row n + 1, as year 0 takes row 1: 5 years need 6 rows.
  s.SetRowCount(years + 1);
  run.Reset(years);
  s.Set(1, 1, ScheduleCell::Count(0));
  SetDepreciationAmount(s, 1, kDepreciationBookValue, d.remainingbookvalue, 0, decimals);
  for (std::int32_t year = 1; year <= years; ++year) {
    if (run.Stop()) {
      // The rows filled so far are still returned, and Done is not called.
      s.MarkStopped();
      return s;
    }
    run.Increment(year);
    s.Set(year + 1, 1, ScheduleCell::Count(year));
    if (const double* p = DepreciationElement(d.depreciationpct, year))
      s.Set(year + 1, kDepreciationPercent, ScheduleCell::Rate(*p));
    SetDepreciationAmount(s, year + 1, kDepreciationYear, d.depreciationyear, year, decimals);
    SetDepreciationAmount(s, year + 1, kDepreciationAccumulated, d.depreciationaccumulated, year, decimals);
    SetDepreciationAmount(s, year + 1, kDepreciationBookValue, d.remainingbookvalue, year, decimals);
  }
  run.Done();
  return s;
}

}  // namespace calculations
