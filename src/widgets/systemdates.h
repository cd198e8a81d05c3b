#pragma once
// The dates connected to the platform: today's day number read from the clock service and the
// date texts written by the date-format service, for the dates (MDates::SetupToday,
// Date::ShortDate and LongDate), which do not reach the platform themselves.
#include <cstdint>

namespace MToday {

// The day number of the clock's local date; the time of day is dropped, so it never runs ahead.
std::int32_t FromClock();
// Installs FromClock as the dates' reader of today (MDates::SetTodayReader), and the date-format
// service's short and long texts as the dates' writers (Date::SetDateTextWriters).
void ConnectDatesToSystem();

}  // namespace MToday
