/*
 * Carries a schedule's progress and rows from the worker to the window's thread. WorkerRun turns
 * the schedule's calls into steps that ScheduleShare queues under its mutex, and HandOn replays
 * them to the window's own run. ScheduleWork follows one run at a time: Begin, Running once there
 * is a worker id, then Finished or Cancel. A non-null share_ marks a run as under way.
 */
#include "mainwindow/schedule/schedulework.h"

#include <utility>

#include "base/convert.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/schedule/schedulejob.h"
#include "platform/services.h"

namespace schedulework {

bool ScheduleWaits(std::int32_t id, const ScheduleJob& job) {
  if (id == Calc::EffectiveRates || id == Calc::CompoundInterestDates) return false;
  return id == Calc::Perpetuity || job.rowCount > 1;
}

void ScheduleShare::Report(Step step, std::int32_t value) {
  const std::lock_guard lock(mutex_);
  steps_.push_back({step, value});
}

void ScheduleShare::WorkerRun::Reset(std::int32_t n) {
  {
    // The lock ends with this block because Report takes the same mutex, which a thread must not
    // lock twice.
    const std::lock_guard lock(share_.mutex_);
    share_.tenth_ = platform::CInt32(n / 10.0);
  }
  share_.Report(Step::Reset, n);
}

// The bar moves only at a multiple of its redraw step (at 0 when the step is 0): other
// increments change nothing it shows, so only those are kept.
void ScheduleShare::WorkerRun::Increment(std::int32_t k) {
  std::int32_t tenth = 0;
  {
    const std::lock_guard lock(share_.mutex_);
    tenth = share_.tenth_;
  }
  // After Reset(120) the step is 12, so 24 is kept and 25 dropped; testing for 0 first also avoids
  // a division by zero.
  const bool step = tenth == 0 ? k == 0 : k % tenth == 0;
  if (step) share_.Report(Step::Increment, k);
}

void ScheduleShare::HandOn(calculations::ScheduleRun& run) {
  std::vector<Reported> steps;
  {
    const std::lock_guard lock(mutex_);
    // Swapped out under the lock and replayed without it, so the worker can go on reporting
    // meanwhile.
    steps.swap(steps_);
  }
  for (const Reported& s : steps) {
    switch (s.step) {
      case Step::Start: run.Start(); break;
      case Step::Reset: run.Reset(s.value); break;
      case Step::Increment: run.Increment(s.value); break;
      case Step::Done: run.Done(); break;
    }
  }
}

void ScheduleShare::SetRows(calculations::Schedule rows) {
  const std::lock_guard lock(mutex_);
  rows_ = std::move(rows);
}

void ScheduleShare::SetFailure(std::exception_ptr failure) {
  const std::lock_guard lock(mutex_);
  failure_ = std::move(failure);
}

std::optional<calculations::Schedule> ScheduleShare::TakeRows() {
  const std::lock_guard lock(mutex_);
  // The exchange leaves nothing behind, so a second call returns no rows.
  return std::exchange(rows_, std::nullopt);
}

std::exception_ptr ScheduleShare::Failure() {
  const std::lock_guard lock(mutex_);
  return failure_;
}

void ScheduleWork::Begin(std::shared_ptr<ScheduleShare> share, std::int32_t id,
                         const calculations::ScheduleStart& start, ScheduleTable table, bool released) {
  // Must come before share_ is replaced: Cancel acts on the run that share_ and workerId_ still
  // describe.
  Cancel();
  share_ = std::move(share);
  table_ = std::move(table);
  calculation_ = id;
  start_ = start;
  released_ = released;
  ended_ = false;
}

void ScheduleWork::Running(const std::shared_ptr<ScheduleShare>& share, int workerId) {
  // The run may have finished or been replaced before its id arrives; a late id kept here would
  // mislead Cancel.
  if (share_ == share) workerId_ = workerId;
}

bool ScheduleWork::Computes(std::int32_t id, const calculations::ScheduleStart& start) const {
  return share_ && calculation_ == id && start_.startDay == start.startDay && start_.adjustment == start.adjustment &&
         start_.firstColumnChoice == start.firstColumnChoice;
}

ScheduleTable ScheduleWork::Finished() {
  if (pollTimerId_) platform::TheScheduler().Stop(pollTimerId_);
  share_.reset();
  workerId_ = 0;
  pollTimerId_ = 0;
  released_ = false;
  ended_ = false;
  return std::exchange(table_, ScheduleTable{});
}

bool ScheduleWork::Cancel() {
  if (!share_) return false;
  // Has to precede Finished, which sets workerId_ to 0.
  if (workerId_) platform::TheWorker().Cancel(workerId_);
  Finished();
  return true;
}

}  // namespace schedulework
