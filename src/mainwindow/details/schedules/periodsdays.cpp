#include "controls/custom/detailtable.h"
#include "dates/actuarialdaycount.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

// One row per row of the compounding pop-up; the counter's own test is not consulted: the
// columns show what it holds after each count.
void PeriodsDays(ScheduleContext& s) {
  const auto& rows = s.window.compoundingRows;
  OTActuarialDaycount actuarial;
  s.seam.DetailSetup(static_cast<std::int32_t>(rows.size()));
  std::int32_t row = 1;
  for (const auto& [text, code] : rows) {
    actuarial.CalculateDaycount(s.cv.InputStartDay, s.cv.InputEndDay, code);
    s.field.SetCell(row, 1, text);
    s.field.SetCell(row, 2, actuarial.FullPeriodsString());
    s.field.SetCell(row, 3, actuarial.OddDaysString());
    ++row;
  }
}

}  // namespace schedules
