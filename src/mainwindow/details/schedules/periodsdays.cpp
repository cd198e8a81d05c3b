#include "dates/actuarialdaycount.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

// One row per row of the compounding pop-up; the counter's own test is not consulted: the
// columns show what it holds after each count.
void PeriodsDays(ScheduleContext& s) {
  const auto& rows = s.window.compoundingRows;
  OTActuarialDaycount actuarial;
  s.table.SetRowCount(static_cast<std::int32_t>(rows.size()));
  std::int32_t row = 1;
  for (const auto& [text, code] : rows) {
    actuarial.CalculateDaycount(s.cv.InputStartDay, s.cv.InputEndDay, code);
    s.table.SetCell(row, 1, text);
    s.table.SetCell(row, 2, actuarial.FullPeriodsString());
    s.table.SetCell(row, 3, actuarial.OddDaysString());
    ++row;
  }
}

}  // namespace schedules
