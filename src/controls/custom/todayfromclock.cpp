#include "controls/custom/todayfromclock.h"

#include "controls/services.h"
#include "dates/daynumbers.h"

namespace MToday {

std::int32_t FromClock() {
  const platform::LocalDateTime now = platform::TheClock().Now();
  return MDates::DaynumberFromDayMonthYear(now.day, now.month, now.year);
}

void ReadTodayFromClock() { MDates::SetTodayReader(&FromClock); }

}  // namespace MToday
