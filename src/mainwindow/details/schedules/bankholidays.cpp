#include "dates/bankholidays.h"
#include "dates/datetexts.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

// The holidays of the chosen country and year on weekdays, by date, with long dates. Without
// a calendar object the table stays empty.
void BankHolidays(ScheduleContext& s) {
  OTBankHolidays* holidays = s.cv.BankHolidays.get();
  if (!holidays) {
    s.table.SetRowCount(0);
    return;
  }
  holidays->FillHolidayKeyNameDaynumberArrays(s.window.holidayCountryKey, s.cv.InputHolidaysYear);
  const auto count = static_cast<std::int32_t>(holidays->HolidayDaynumbers.size());
  s.table.SetRowCount(count);
  for (std::int32_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    s.table.SetCell(i + 1, 1, MDates::LongDateFromDaynumber(holidays->HolidayDaynumbers[at]));
    s.table.SetCell(i + 1, 2, at < holidays->HolidayNames.size() ? holidays->HolidayNames[at] : std::string());
  }
}

}  // namespace schedules
