#include "dates/datetexts.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

// The whole periods and odd days are the texts of result buttons 2 and 3 as they show them
// ("-" for a continuous frequency).
void InterestDates(ScheduleContext& s) {
  const CXCalcValues& cv = s.cv;
  s.table.SetRowCount(1);
  s.table.SetCell(1, 1, MDates::DaynumberToDateString(s.window.dateDays[0]));
  s.table.SetCell(1, 2, MDates::DaynumberToDateString(s.window.dateDays[1]));
  s.table.SetCell(1, 3, s.window.results[2] + "/" + s.window.results[3]);
  s.table.SetCell(1, 4, MNumberFormatting::FormatPct(cv.InputRate * 100));
  WriteValue(s, 1, 5, cv.Interest, cv.Precision);
}

}  // namespace schedules
