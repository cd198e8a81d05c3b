#pragma once
// A schedule computed on the worker (platform::Worker) while the window goes on: the window's
// thread binds the job and the start, the worker writes the rows, and the window's thread
// shows them. What the two share is one ScheduleShare: the progress the schedule reports, kept
// for the window to hand to its bar, and the rows once written. The window keeps one run at a
// time in a ScheduleWork; a newer one cancels it, and so does the window going away.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "calculations/schedule.h"
#include "mainwindow/schedule/scheduletable.h"

struct ScheduleJob;

namespace schedulework {

// Whether the schedule of calculation `id` waits behind the deferred-schedule timer and is
// computed on the worker: when the job expects more than one row. The others are short and fill
// the lists at once, on the window's thread. The perpetuity has no term of its own, so its count
// is the term an earlier calculation left; its schedule always runs to many rows past the first
// payment, so it always waits.
bool ScheduleWaits(std::int32_t id, const ScheduleJob& job);

class ScheduleShare {
public:
  // The run the schedule reports to on the worker: its steps are kept for HandOn, and it is to
  // stop once `cancelled` turns true.
  class WorkerRun;

  // Hands the steps reported since the last call to `run`, in their order, on the window's thread.
  void HandOn(calculations::ScheduleRun& run);
  // The rows, once the work has ended; nothing before, or when the schedule threw.
  void SetRows(calculations::Schedule rows);
  void SetFailure(std::exception_ptr failure);
  std::optional<calculations::Schedule> TakeRows();
  std::exception_ptr Failure();

private:
  enum class Step : std::uint8_t { Start, Reset, Increment, Done };
  struct Reported {
    Step step;
    std::int32_t value;
  };
  void Report(Step step, std::int32_t value);

  std::mutex mutex_;
  std::vector<Reported> steps_;
  // The redraw step of the bar for the last Reset, as the bar computes it: increments between
  // them would not move it and are not kept.
  std::int32_t tenth_ = 0;
  std::optional<calculations::Schedule> rows_;
  std::exception_ptr failure_;
};

class ScheduleShare::WorkerRun final : public calculations::ScheduleRun {
public:
  WorkerRun(ScheduleShare& share, const std::atomic<bool>& cancelled) : share_(share), cancelled_(cancelled) {}
  void Start() override { share_.Report(Step::Start, 0); }
  void Reset(std::int32_t n) override;
  void Increment(std::int32_t k) override;
  void Done() override { share_.Report(Step::Done, 0); }
  bool Stop() const override { return cancelled_.load(); }

private:
  ScheduleShare& share_;
  const std::atomic<bool>& cancelled_;
};

// The window's run under way: its worker id, what it shares, the table its rows go to, and the
// timer that hands its progress to the bar. A run started ahead, while the deferred-schedule
// timer still waits, is not released: when it ends its rows wait for the timer. Cancelling (or
// destroying) it drops the run: its rows are never shown.
class ScheduleWork {
public:
  ScheduleWork() = default;
  ~ScheduleWork() { Cancel(); }
  ScheduleWork(const ScheduleWork&) = delete;
  ScheduleWork& operator=(const ScheduleWork&) = delete;

  // Takes over `share` as the run under way of calculation `id` from `start`, before it is
  // handed to the worker, with the table laid out for its rows.
  void Begin(std::shared_ptr<ScheduleShare> share, std::int32_t id, const calculations::ScheduleStart& start,
             ScheduleTable table, bool released);
  // Once the worker has taken the run (which may have ended already).
  void Running(const std::shared_ptr<ScheduleShare>& share, int workerId);
  void Polling(int pollTimerId) { pollTimerId_ = pollTimerId; }
  // Whether `share` is the run under way.
  bool Holds(const ScheduleShare* share) const { return share && share_.get() == share; }
  bool Busy() const { return share_ != nullptr; }
  const std::shared_ptr<ScheduleShare>& Share() const { return share_; }
  // Whether the run under way is of calculation `id` from `start`.
  bool Computes(std::int32_t id, const calculations::ScheduleStart& start) const;
  bool Released() const { return released_; }
  void Release() { released_ = true; }
  // Whether the work of a run not yet released has ended.
  bool Ended() const { return ended_; }
  void MarkEnded() { ended_ = true; }
  // Ends the run as finished and hands over its table: the poll stops.
  ScheduleTable Finished();
  // Cancels the run under way; true when there was one.
  bool Cancel();

private:
  std::shared_ptr<ScheduleShare> share_;
  ScheduleTable table_;
  std::int32_t calculation_ = 0;
  calculations::ScheduleStart start_;
  bool released_ = false;
  bool ended_ = false;
  int workerId_ = 0;
  int pollTimerId_ = 0;
};

}  // namespace schedulework
