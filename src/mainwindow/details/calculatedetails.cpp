#include "mainwindow/details/calculatedetails.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "base/convert.h"
#include "base/startvalues.h"
#include "dates/dateglobals.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/details/detailwidths.h"
#include "mainwindow/details/schedulelistrows.h"
#include "mainwindow/rules/periodsdatescolumn.h"
#include "mainwindow/savedinputslots.h"
#include "mainwindow/schedule/schedulework.h"
#include "platform/services.h"

namespace details {

namespace {
bool gRunning = false;
const platform::StartValues kDetailsStart{gRunning};

// Marks the run for its whole length, also when a schedule throws. The end of a run on the
// worker may come inside its start (a worker that runs at once), under the start's mark.
class RunMark {
public:
  RunMark() : before_(gRunning) { gRunning = true; }
  ~RunMark() { gRunning = before_; }
  RunMark(const RunMark&) = delete;
  RunMark& operator=(const RunMark&) = delete;

private:
  bool before_;
};

// How often the window hands a run's progress to the bar while the worker computes it.
constexpr int kProgressPollMs = 30;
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
    if (auto heading = rules::ChosenFirstHeading(table.FirstColumnChoice(), values.Calculation, values.DurationType))
      table.SetHeading(0, std::move(*heading));
  }
}
}  // namespace

namespace {
ScheduleTable LaidOutTable(const CXCalcValues& cv, const CXDocValues& values) {
  ScheduleTable table;
  table.SetColumns(ScheduleColumns(cv, values));
  table.SetFirstColumnChoice(cv.ShowPeriodsDates);
  return table;
}

calculations::ScheduleStart StartOf(const CXCalcValues& cv, const CXDocValues& values, std::int32_t startDay) {
  return {startDay, values.DateAdjustmentDetails, cv.ShowPeriodsDates};
}

// The closing steps of every run, with rows or without.
void CloseRun(WMain& w) {
  w.WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
  w.ProgressBarCalculating.done();
  w.DetailField.Touch();
}

// The end of the run under way on the window's thread: the progress it reported goes to the
// bar, its rows to the lists, and the run closes.
void FinishRun(WMain& w) {
  const RunMark mark;
  const std::shared_ptr<schedulework::ScheduleShare> share = w.scheduleWork.Share();
  ScheduleTable table = w.scheduleWork.Finished();
  ProgressBarFromWorker progress(w.ProgressBarCalculating);
  share->HandOn(progress);
  if (const std::exception_ptr failure = share->Failure()) std::rethrow_exception(failure);
  if (std::optional<calculations::Schedule> rows = share->TakeRows(); rows && !rows->Stopped()) {
    table.SetRows(std::move(*rows));
    FollowChosenColumn(table, *w.values);
    ShowScheduleInLists(w, std::move(table));
  }
  CloseRun(w);
}

// The worker's end of run `share`: a run no longer the window's shows nothing; one started ahead
// keeps its rows until the deferred-schedule timer releases it.
void RunEnded(WMain& w, const std::shared_ptr<schedulework::ScheduleShare>& share) {
  if (!w.scheduleWork.Holds(share.get())) return;
  if (!w.scheduleWork.Released()) {
    w.scheduleWork.MarkEnded();
    return;
  }
  FinishRun(w);
}

void PollProgress(WMain& w) {
  const std::shared_ptr<schedulework::ScheduleShare> share = w.scheduleWork.Share();
  const int poll = platform::TheScheduler().Start(kProgressPollMs, true, [&w, share] {
    if (!w.scheduleWork.Holds(share.get())) return;
    ProgressBarFromWorker progress(w.ProgressBarCalculating);
    share->HandOn(progress);
  });
  w.scheduleWork.Polling(poll);
}

// Hands the current calculation's job to the worker. The columns and the start are taken here,
// on the window's thread; the worker gets the job (values only) and writes nothing but the share.
void StartRun(WMain& w, const calculations::ScheduleStart& start, bool released) {
  auto share = std::make_shared<schedulework::ScheduleShare>();
  w.scheduleWork.Begin(share, w.values->Calculation, start, LaidOutTable(*w.cv, *w.values), released);
  auto work = [job = w.scheduleJob, start, share](const std::atomic<bool>& cancelled) {
    schedulework::ScheduleShare::WorkerRun run(*share, cancelled);
    try {
      share->SetRows(job.rows(start, run));
    } catch (...) {
      share->SetFailure(std::current_exception());
    }
  };
  const int id = platform::TheWorker().Run(std::move(work), [&w, share] { RunEnded(w, share); });
  if (!w.scheduleWork.Holds(share.get())) return;
  w.scheduleWork.Running(share, id);
  if (released) PollProgress(w);
}
}  // namespace

ScheduleTable RunScheduleJob(const ScheduleJob& job, const CXCalcValues& cv, const CXDocValues& values,
                             std::int32_t startDay, calculations::ScheduleRun& run) {
  ScheduleTable table = LaidOutTable(cv, values);
  table.SetRows(job.rows(StartOf(cv, values, startDay), run));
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

// A short schedule runs at once, as it always did, so that the lists never show the rows of the
// last run while its few rows are on their way. A long one that was started ahead for the same
// calculation and start is only released.
void CalculateDetails(WMain& w) {
  if (gRunning) return;
  const RunMark mark;
  MDates::SetupToday();
  const std::int32_t startDay = ScheduleStartDay(*w.values, MGlobalsAndConstants::gToday);
  if (!w.HasSchedule) return;

  const calculations::ScheduleStart start = StartOf(*w.cv, *w.values, startDay);
  const std::int32_t id = w.values->Calculation;
  if (w.scheduleJob.For(id) && schedulework::ScheduleWaits(id, w.scheduleJob) && !w.scheduleWork.Released() &&
      w.scheduleWork.Computes(id, start)) {
    w.scheduleWork.Release();
    if (w.scheduleWork.Ended())
      FinishRun(w);
    else
      PollProgress(w);
    return;
  }
  // A newer run replaces the one under way, whose rows are never shown.
  w.scheduleWork.Cancel();
  if (!w.scheduleJob.For(id)) {
    CloseRun(w);
    return;
  }
  if (!schedulework::ScheduleWaits(id, w.scheduleJob)) {
    ProgressBarSteps progress(w.ProgressBarCalculating);
    ShowScheduleInLists(w, RunScheduleJob(w.scheduleJob, *w.cv, *w.values, startDay, progress));
    CloseRun(w);
    return;
  }
  StartRun(w, start, /*released=*/true);
}

void ComputeAhead(WMain& w) {
  const std::int32_t id = w.values->Calculation;
  if (gRunning || !w.HasSchedule || !w.scheduleJob.For(id) || !schedulework::ScheduleWaits(id, w.scheduleJob)) return;
  MDates::SetupToday();
  StartRun(w, StartOf(*w.cv, *w.values, ScheduleStartDay(*w.values, MGlobalsAndConstants::gToday)), false);
}

}  // namespace details
