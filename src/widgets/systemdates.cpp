/*
 * Feeds the date code from platform services through installed callbacks. Clock and date format
 * are looked up at each call, so a changed clock or format shows in the next result.
 */
#include "widgets/systemdates.h"

#include "dates/daynumbers.h"
#include "platform/services.h"

namespace MToday {

std::int32_t FromClock() {
  const platform::LocalDateTime now = platform::TheClock().Now();
  return MDates::DaynumberFromDayMonthYear(now.day, now.month, now.year);
}

void ConnectDatesToSystem() {
  MDates::SetTodayReader(&FromClock);
  Date::SetDateTextWriters(
      [](int year, int month, int day) { return platform::TheDateFormat().ShortDate(year, month, day); },
      [](int year, int month, int day) { return platform::TheDateFormat().LongDate(year, month, day); });
}

}  // namespace MToday
