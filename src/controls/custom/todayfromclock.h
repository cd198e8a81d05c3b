#pragma once
// Today's day number read from the clock service, for the dates (MDates::SetupToday), which do
// not reach the platform themselves.
#include <cstdint>

namespace MToday {

// The day number of the clock's local date; the time of day is dropped, so it never runs ahead.
std::int32_t FromClock();
// Installs FromClock as the dates' reader of today (MDates::SetTodayReader).
void ReadTodayFromClock();

}  // namespace MToday
