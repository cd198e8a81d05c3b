#pragma once
// What a calculation leaves for its schedule: the schedule function of calculations/, bound to
// the typed terms the calculation took (and what it worked out from them), which writes the
// rows when the details list wants them. It holds values only, never the window, so that it
// can run wherever the rows are wanted. The window's part of each calculation sets it; the
// details driver runs it only for the calculation that set it.
//
// The job also carries the count of rows the calculation expects (the periods of a schedule over
// periods, the rows of a table), by which the window fills the lists at once (at most one row)
// or after its wait (schedulework::ScheduleWaits). Every calculation that binds a schedule counts
// its rows; one that binds none leaves the job as it was.
#include <cstdint>
#include <functional>
#include <utility>

#include "calculations/schedule.h"

struct ScheduleJob {
  using Rows = std::function<calculations::Schedule(const calculations::ScheduleStart&, calculations::ScheduleRun&)>;

  // The calculation id whose terms the job holds; 0 for none.
  std::int32_t calculation = 0;
  Rows rows;
  // The rows the calculation that bound the job expects.
  std::int32_t rowCount = 0;

  bool For(std::int32_t id) const { return calculation != 0 && calculation == id && static_cast<bool>(rows); }

  // The schedule of calculation `id`, expecting `count` rows.
  void Bind(std::int32_t id, Rows schedule, std::int32_t count) {
    calculation = id;
    rows = std::move(schedule);
    rowCount = count;
  }
  // No schedule for the current calculation (it stopped before one), and no rows.
  void Drop() { Bind(0, nullptr, 0); }
};
