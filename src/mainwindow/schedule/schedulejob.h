#pragma once
// What a calculation leaves for its schedule: the schedule function of calculations/, bound to
// the typed terms the calculation took (and what it worked out from them), which writes the
// rows when the details list wants them. It holds values only, never the window, so that it
// can run wherever the rows are wanted. The window's part of each calculation sets it; the
// details driver runs it only for the calculation that set it.
#include <cstdint>
#include <functional>

#include "calculations/schedule.h"

struct ScheduleJob {
  // The calculation id whose terms the job holds; 0 for none.
  std::int32_t calculation = 0;
  std::function<calculations::Schedule(const calculations::ScheduleStart&, calculations::ScheduleRun&)> rows;

  bool For(std::int32_t id) const { return calculation != 0 && calculation == id && static_cast<bool>(rows); }
};
