#include <cstddef>
#include <vector>

#include "dates/datetexts.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"
#include "tables/maintable.h"

namespace schedules {

namespace {
constexpr std::int32_t kFixedRate = 0;  // values.FixedVariableInterest
// Longer tables show the progress bar; the dispatcher does not start it for this calculation.
constexpr std::int32_t kLongestWithoutBar = 48;

template <class T>
T At(const std::vector<T>& values, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : T{};
}
}  // namespace

// The rows show what the interest computation left: the whole interval for a fixed rate, one
// row per period of the rate table that the interval touches for a variable rate. A table
// without any period writes nothing and leaves the list as it was.
void CompoundInterestDates(ScheduleContext& s) {
  const CXCalcValues& cv = s.cv;
  const std::int32_t first = s.window.dateDays[0];
  const std::int32_t last = s.window.dateDays[1];
  if (s.values.FixedVariableInterest == kFixedRate) {
    s.table.SetRowCount(1);
    s.table.SetCell(1, 1, MDates::DaynumberToDateString(first));
    s.table.SetCell(1, 2, MDates::DaynumberToDateString(last));
    WriteValue(s, 1, 3, cv.Days, 0);
    s.table.SetCell(1, 4, MNumberFormatting::FormatPct(cv.InputRate * 100));
    WriteValue(s, 1, 5, cv.Interest, cv.Precision);
    return;
  }
  const MTables::MainTable& rates = s.window.rateTable;
  if (rates.rate.size() < 3) return;
  const std::int32_t n = cv.EndIndex - cv.StartIndex;
  const bool bar = n > kLongestWithoutBar;
  s.table.SetRowCount(n + 1);
  if (bar) {
    s.progress.start();
    s.progress.reset(n);
  }
  for (std::int32_t row = 1; row <= n + 1; ++row) {
    const bool middle = row > 1 && row <= n;
    if (middle && bar) s.progress.increment(row);
    const std::int32_t k = cv.StartIndex + row - 1;
    const std::int32_t from = row == 1 ? first : At(rates.startDay, k);
    const std::int32_t to = row == n + 1 ? last : At(rates.startDay, k + 1) - 1;
    s.table.SetCell(row, 1, MDates::DaynumberToDateString(from));
    s.table.SetCell(row, 2, MDates::DaynumberToDateString(to));
    WriteValue(s, row, 3, At(cv.PeriodicDays, k), 0);
    s.table.SetCell(row, 4, MNumberFormatting::FormatPct(At(rates.rate, k) + cv.InputAddRate * 100));
    WriteValue(s, row, 5, n == 0 ? cv.Interest : At(cv.PeriodicInterestAmount, k), cv.Precision);
  }
  if (bar) s.progress.done();
}

}  // namespace schedules
