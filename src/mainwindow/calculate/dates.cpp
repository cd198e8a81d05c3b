#include "mainwindow/calculate/dates.h"

#include <cstdint>

#include "dates/actuarialdaycount.h"
#include "dates/datestepping.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/resultformats.h"
#include "texts/locwindowmain.h"

namespace calculate {

namespace {
constexpr std::int32_t kCount = 1;

void ReadStart(WMain& w) { w.cv->InputStartDay = w.FieldDate(0).DayNumber; }

void ReadDateSpan(WMain& w) {
  ReadStart(w);
  w.cv->InputEndDay = w.FieldDate(1).DayNumber;
}
}  // namespace

void Time(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadDateSpan(w);
  cv.ExactTime = MDates::ExactTimeDays(cv.InputStartDay, cv.InputEndDay);
  cv.ApproximateTime = MDates::ApproximateTimeDays(cv.InputStartDay, cv.InputEndDay);
  w.BevelButtonResult(0).SetResult(CountResult(cv.ExactTime));
  w.BevelButtonResult(1).SetResult(CountResult(cv.ApproximateTime));
}

void TermDate(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadStart(w);
  cv.InputExactTime = CountInput(w, kCount);
  const std::int32_t day = cv.InputStartDay + cv.InputExactTime;
  w.BevelButtonResult(0).SetResult(MDates::ShortDateFromDaynumber(day));
  w.BevelButtonResult(1).SetResult(MDates::LongDateFromDaynumber(day));
}

void DateSeries(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadStart(w);
  cv.InputIntervalPeriods = CountInput(w, kCount);
  cv.InputPPY = PeriodsInput(w, 1);
  cv.EndDay = MDates::AdjustDate(cv.InputStartDay, cv.InputPPY, cv.InputIntervalPeriods,
                                 w.values->DateAdjustmentDateSeries);
  cv.ExactTime = MDates::ExactTimeDays(cv.InputStartDay, cv.EndDay);
  cv.ApproximateTime = MDates::ApproximateTimeDays(cv.InputStartDay, cv.EndDay);
  w.BevelButtonResult(0).SetResult(MDates::LongDateFromDaynumber(cv.EndDay));
  w.BevelButtonResult(2).SetResult(CountResult(cv.ApproximateTime));
  w.BevelButtonResult(3).SetResult(CountResult(cv.ExactTime));
}

void YearFraction(WMain& w) {
  const CXCalcValues& cv = *w.cv;
  ReadDateSpan(w);
  w.BevelButtonResult(0).SetResult(CountResult(MDates::LeapDaysBetweenDaynumbers(cv.InputStartDay, cv.InputEndDay)));
  w.BevelButtonResult(1).SetResult(CountResult(MDates::LeapYearsBetweenDaynumbers(cv.InputStartDay, cv.InputEndDay)));
}

void PeriodsDays(WMain& w) {
  CXCalcValues& cv = *w.cv;
  ReadDateSpan(w);
  cv.InputPPY = PeriodsInput(w, 0);
  OTActuarialDaycount count;
  count.CalculateDaycount(cv.InputStartDay, cv.InputEndDay, cv.InputPPY);
  w.BevelButtonResult(0).SetResult(count.FullPeriodsString());
  w.BevelButtonResult(1).SetResult(count.OddDaysString());
  w.BevelButtonResult(2).SetResult("");
  w.BevelButtonResult(3).SetResult("");
}

void BankHolidays(WMain& w) {
  w.cv->InputHolidaysYear = CountInput(w, kCount);
  w.BevelButtonResult(0).SetResult("");
  w.BevelButtonResult(1).SetResult(LocWindowMain::SeeDetails());
  w.BevelButtonResult(2).SetResult("");
  w.BevelButtonResult(3).SetResult("");
}

}  // namespace calculate
