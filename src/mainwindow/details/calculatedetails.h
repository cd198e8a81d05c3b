#pragma once
// The schedule driver: fills the details lists with the period-by-period schedule of the
// current calculation after the dispatcher has computed its results. It runs at once or from
// the deferred-schedule timer, and it is never re-entered: a call made while a schedule is
// being written (say from an observer of a cell) is refused and changes nothing.
#include <cstdint>

#include "mainwindow/details/schedulecontext.h"

class WMain;

namespace details {

// The day of period 0: today when the document's use-today option is set, else the start date
// that the date-options sheet saved in its slot when that slot is valid, else today.
std::int32_t ScheduleStartDay(const CXDocValues& values, std::int32_t today);

// The body that writes the schedule of calculation `id`; nullptr for a calculation without one
// (or whose body is not there yet).
ScheduleBody ScheduleBodyOf(std::int32_t id);

// WMain.CalculateDetails: refreshes today, chooses the start date, returns at once when the
// calculation has no schedule (application state flag 2), runs the body of the calculation's
// schedule and ends by switching the deferred-schedule timer off (which cancels a run still
// pending), reporting the end of the calculation, closing the progress bar and redrawing the
// list.
void CalculateDetails(WMain& w);

// Whether a run of the driver is under way.
bool ScheduleRunning();

}  // namespace details
