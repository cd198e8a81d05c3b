#include "mainwindow/details/calculatedetails.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "base/convert.h"
#include "base/startvalues.h"
#include "dates/dateglobals.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/details/detailwidths.h"
#include "mainwindow/details/schedulelistrows.h"
#include "mainwindow/memory/savedinputslots.h"
#include "platform/services.h"

namespace details {

namespace {
bool gRunning = false;
const platform::StartValues kDetailsStart{gRunning};

// Marks the run for its whole length, also when a schedule throws.
class RunMark {
public:
  RunMark() { gRunning = true; }
  ~RunMark() { gRunning = false; }
  RunMark(const RunMark&) = delete;
  RunMark& operator=(const RunMark&) = delete;
};
}  // namespace

std::int32_t ScheduleStartDay(const CXDocValues& values, std::int32_t today) {
  if (values.UseToday) return today;
  const auto slot = static_cast<std::size_t>(Slot::ScheduleStartDate);
  if (slot < values.SavedInputValid.size() && slot < values.SavedInput.size() && values.SavedInputValid[slot])
    return platform::CInt32(values.SavedInput[slot]);
  return today;
}

bool ScheduleRunning() { return gRunning; }

namespace {
// The heading of column 1 follows a choice the schedule made.
void FollowChosenColumn(ScheduleTable& table, const CXDocValues& values) {
  if (table.FirstColumnChosen() && table.ColumnCount() > 0) {
    if (auto heading = ChosenFirstHeading(table.FirstColumnChoice(), values.Calculation, values.DurationType))
      table.SetHeading(0, std::move(*heading));
  }
}
}  // namespace

ScheduleTable RunScheduleJob(const ScheduleJob& job, const CXCalcValues& cv, const CXDocValues& values,
                             std::int32_t startDay, calculations::ScheduleRun& run) {
  ScheduleTable table;
  table.SetColumns(ScheduleColumns(cv, values));
  table.SetFirstColumnChoice(cv.ShowPeriodsDates);
  table.SetRows(job.rows({startDay, values.DateAdjustmentDetails, cv.ShowPeriodsDates}, run));
  FollowChosenColumn(table, values);
  return table;
}

void ShowScheduleInLists(WMain& w, ScheduleTable table) {
  const std::int32_t refused = table.RefusedWrites();
  const bool chosen = table.FirstColumnChosen();
  const std::int32_t choice = table.FirstColumnChoice();
  if (table.RowsSet()) {
    // Nothing runs between the table's replacement and the lists' new rows, so no list reads
    // the new table with the selection of the old one.
    w.DetailSchedule = std::move(table);
    w.DetailField.SetRows(std::make_shared<ScheduleListRows>(w.DetailSchedule));
    w.DetailPeriodsDates.SetRows(std::make_shared<SchedulePeriodsDatesRows>(w.DetailSchedule));
  }
  for (std::int32_t k = 0; k < refused; ++k) platform::Beep();
  if (chosen) w.ShowPeriodsDates(choice);
}

void CalculateDetails(WMain& w) {
  if (gRunning) return;
  const RunMark mark;
  MDates::SetupToday();
  const std::int32_t startDay = ScheduleStartDay(*w.values, MGlobalsAndConstants::gToday);
  if (!w.HasSchedule) return;

  if (w.scheduleJob.For(w.values->Calculation)) {
    ProgressBarSteps progress(w.ProgressBarCalculating);
    ShowScheduleInLists(w, RunScheduleJob(w.scheduleJob, *w.cv, *w.values, startDay, progress));
  }
  w.WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
  w.Calculating(false);
  w.ProgressBarCalculating.done();
  w.DetailField.Touch();
}

}  // namespace details
