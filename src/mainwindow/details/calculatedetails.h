#pragma once
// The schedule driver: fills the details lists with the period-by-period schedule of the
// current calculation after the dispatcher has computed its results. It runs at once or from
// the deferred-schedule timer, and it is never re-entered: a call made while a schedule is
// being written (say from an observer of a cell) is refused and changes nothing.
#include <cstdint>

#include "mainwindow/schedule/schedulejob.h"
#include "mainwindow/schedule/scheduletable.h"
#include "widgets/otprogressbar.h"

class CXCalcValues;
class CXDocValues;
class WMain;

namespace details {

// The day of period 0: today when the document's use-today option is set, else the start date
// that the date-options sheet saved in its slot when that slot is valid, else today.
std::int32_t ScheduleStartDay(const CXDocValues& values, std::int32_t today);

// The window's progress bar as the run of a schedule: every step goes to the bar as it is; it
// never asks the schedule to stop.
class ProgressBarSteps final : public calculations::ScheduleRun {
public:
  explicit ProgressBarSteps(OTProgressBar& bar) : bar_(bar) {}
  void Start() override { bar_.start(); }
  void Reset(std::int32_t n) override { bar_.reset(n); }
  void Increment(std::int32_t k) override { bar_.increment(k); }
  void Done() override { bar_.done(); }

private:
  OTProgressBar& bar_;
};

// The window's progress bar fed from a run on the worker: the event loop runs meanwhile, so a
// step the bar would draw at once takes its value and is painted with the next frame, and a
// burst of steps handed on together costs no paint each. Starting and finishing draw as always.
class ProgressBarFromWorker final : public calculations::ScheduleRun {
public:
  explicit ProgressBarFromWorker(OTProgressBar& bar) : bar_(bar) {}
  void Start() override { bar_.start(); }
  void Reset(std::int32_t n) override { bar_.reset(n); }
  // The worker kept only the steps at which the bar moves.
  void Increment(std::int32_t k) override {
    if (bar_.Visible() && bar_.Maximum() > kLongestRunWithoutUpdates) bar_.incrementone(k);
  }
  void Done() override { bar_.done(); }

private:
  // As the bar's own rule: shorter runs only show and hide it.
  static constexpr std::int32_t kLongestRunWithoutUpdates = 48;
  OTProgressBar& bar_;
};

// One run of a calculation's schedule job into a table that carries the calculation's columns,
// its column 1 showing what cv.ShowPeriodsDates chooses; when the schedule ends by choosing
// column 1, the heading follows the choice.
ScheduleTable RunScheduleJob(const ScheduleJob& job, const CXCalcValues& cv, const CXDocValues& values,
                             std::int32_t startDay, calculations::ScheduleRun& run);

// Shows a schedule in the details list and its hidden periods/dates list: the window keeps the
// table in w.DetailSchedule and both lists read their rows from it, no cell copied
// (schedulelistrows.h); column 1 shows as the table chose it. A table never set up leaves the
// lists and the kept table as they are. One beep for every write the table refused, as the list
// gave.
void ShowScheduleInLists(WMain& w, ScheduleTable table);

// WMain.CalculateDetails: refreshes today, chooses the start date, returns at once when the
// calculation has no schedule (WMain::HasSchedule), runs the job that the calculation left for
// its schedule (WMain::scheduleJob), when it is the current calculation's, into a table, keeps
// it in w.DetailSchedule and shows it in the lists, and ends by switching the deferred-schedule
// timer off (which cancels a run still pending), reporting the
// end of the calculation, closing the progress bar and redrawing the list. A schedule that
// waits (ScheduleWaits) runs on the worker (platform::Worker) and all of that follows when its
// rows come back; a newer run cancels it, and so does the window's CancelSchedule.
void CalculateDetails(WMain& w);

// Starts the schedule of the calculation just made on the worker while the deferred-schedule
// timer waits, so that its rows are ready when the timer fires: the timer's CalculateDetails
// only releases them. Nothing is shown before; a newer input cancels it as any run.
void ComputeAhead(WMain& w);

// Whether a run of the driver is under way.
bool ScheduleRunning();

}  // namespace details
