#pragma once
// What a calculation leaves for its schedule: the schedule function of calculations/, bound to
// the typed terms the calculation took (and what it worked out from them), which writes the
// rows when the details list wants them. It holds values only, never the window, so that it
// can run wherever the rows are wanted. The window's part of each calculation sets it; the
// details driver runs it only for the calculation that set it.
//
// The job also carries the count of rows the calculation expects, by which the window fills the
// lists at once (at most one row) or after its wait (schedulework::ScheduleWaits). A calculation
// that does not count its rows leaves the count as the calculation before it left it, and so
// does one that binds no schedule.
#include <cstdint>
#include <functional>
#include <utility>

#include "calculations/schedule.h"

struct ScheduleJob {
  using Rows = std::function<calculations::Schedule(const calculations::ScheduleStart&, calculations::ScheduleRun&)>;

  // The calculation id whose terms the job holds; 0 for none.
  std::int32_t calculation = 0;
  Rows rows;
  // The rows the last calculation that counted them expects.
  std::int32_t rowCount = 0;

  bool For(std::int32_t id) const { return calculation != 0 && calculation == id && static_cast<bool>(rows); }

  // The schedule of calculation `id`, expecting `count` rows.
  void Bind(std::int32_t id, Rows schedule, std::int32_t count) {
    Bind(id, std::move(schedule));
    rowCount = count;
  }
  // The schedule of a calculation that does not count its rows: the count stays.
  void Bind(std::int32_t id, Rows schedule) {
    calculation = id;
    rows = std::move(schedule);
  }
  // No schedule for the current calculation (it stopped before one); the count stays.
  void Drop() { Bind(0, nullptr); }
};
