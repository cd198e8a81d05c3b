#include <cstdlib>

#include "dates/actuarialdaycount.h"
#include "dates/datestepping.h"
#include "dates/datetexts.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"

namespace schedules {

namespace {
constexpr std::int32_t kExactDays = 2;
constexpr std::int32_t k30360Days = 3;
constexpr std::int32_t k30E360Days = 4;
constexpr std::int32_t kActuarialDays = 5;
constexpr std::int32_t kCode30360 = 3;
constexpr std::int32_t kCode30E360 = 4;
}  // namespace

// Every date is stepped from the start date, under the series' own date rule; the days between
// consecutive dates are counted from the earlier to the later, so a backward series shows
// positive counts and period numbers that count up. Column 1 keeps the choice of dates or
// periods as it stands.
void DateSeries(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t steps = cv.InputIntervalPeriods;
  const std::int32_t n = std::abs(steps);
  const std::int32_t direction = steps > 0 ? 1 : steps < 0 ? -1 : 0;
  const std::int32_t ppy = cv.InputPPY;
  OTActuarialDaycount actuarial;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  std::int32_t previous = MDates::AdjustDate(cv.InputStartDay, ppy, 0, 0);
  cv.EndDay = previous;
  s.progress.increment(1);
  WriteFirstColumn(s, 1, MDates::DaynumberToDateString(previous), PeriodText(0));
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t day = MDates::AdjustDate(cv.InputStartDay, ppy, i * direction, s.values.DateAdjustmentDateSeries);
    cv.EndDay = day;
    s.progress.increment(i + 1);
    WriteFirstColumn(s, i + 1, MDates::DaynumberToDateString(day), PeriodText(i));
    const std::int32_t from = direction > 0 ? previous : day;
    const std::int32_t to = direction > 0 ? day : previous;
    WriteValue(s, i + 1, kExactDays, MDates::ExactTimeDays(from, to), 0);
    WriteValue(s, i + 1, k30360Days, MDaycount::Daycount(kCode30360, from, to) * 360, 0);
    WriteValue(s, i + 1, k30E360Days, MDaycount::Daycount(kCode30E360, from, to) * 360, 0);
    WriteValue(s, i + 1, kActuarialDays, actuarial.DaysBetween(from, to, ppy), 0);
    previous = day;
  }
  s.progress.done();
}

}  // namespace schedules
