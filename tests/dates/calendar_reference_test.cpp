// Day numbers, weekdays and month arithmetic against the civil calendar of the C++ standard
// library (std::chrono::year_month_day), an implementation of the Gregorian calendar
// independent of ours, over every day from 1904 to 2200.
#include <gtest/gtest.h>

#include <chrono>

#include "dates/datestepping.h"
#include "dates/daynumbers.h"

using namespace MDates;
namespace chr = std::chrono;

namespace {
const chr::sys_days kDayZero = chr::sys_days{chr::year{1904} / chr::January / 1};

chr::year_month_day Reference(std::int32_t daynumber) { return chr::year_month_day{kDayZero + chr::days{daynumber}}; }

std::int32_t ReferenceDaynumber(chr::year_month_day ymd) {
  return static_cast<std::int32_t>((chr::sys_days{ymd} - kDayZero).count());
}

// The last day of the month that lies months from the date's month, or the same day of the
// month when that month has it.
chr::year_month_day ReferenceMonthStep(chr::year_month_day ymd, int months) {
  const chr::year_month target = chr::year_month{ymd.year(), ymd.month()} + chr::months{months};
  const chr::year_month_day_last last{target.year(), chr::month_day_last{target.month()}};
  return chr::year_month_day{target.year(), target.month(), std::min(ymd.day(), last.day())};
}
}  // namespace

TEST(CalendarReference, EveryDayFrom1904To2200) {
  const std::int32_t first = 0, last = ReferenceDaynumber(chr::year{2200} / chr::December / 31);
  ASSERT_EQ(last, 108477);
  int failures = 0;
  for (std::int32_t n = first; n <= last && failures < 10; ++n) {
    const chr::year_month_day ref = Reference(n);
    const int y = int(ref.year()), m = int(unsigned(ref.month())), d = int(unsigned(ref.day()));
    Date date(0.0);
    Daynumber(date, n);
    const int refWeekday = int(chr::weekday{chr::sys_days{ref}}.c_encoding()) + 1;  // 1 Sunday ... 7 Saturday
    const bool lastOfMonth = chr::year_month_day_last{ref.year(), chr::month_day_last{ref.month()}}.day() == ref.day();
    const int refDayOfYear = int((chr::sys_days{ref} - chr::sys_days{ref.year() / chr::January / 1}).count()) + 1;
    const bool ok = DaynumberFromDayMonthYear(d, m, y) == n && date.Year() == y && date.Month() == m &&
                    date.Day() == d && YearFromDaynumber(n) == y && date.DayOfWeek() == refWeekday &&
                    date.DayOfYear() == refDayOfYear && IsLastDayOfMonth(date) == lastOfMonth &&
                    DaysInYear(y) == (ref.year().is_leap() ? 366 : 365) &&
                    UltimoDayFromMonthYear(m, y) ==
                        int(unsigned(chr::year_month_day_last{ref.year(), chr::month_day_last{ref.month()}}.day()));
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "day " << n << ": reference " << d << "." << m << "." << y << " weekday " << refWeekday
                    << "; ours " << date.Day() << "." << date.Month() << "." << date.Year() << " weekday "
                    << date.DayOfWeek() << ", day number back " << DaynumberFromDayMonthYear(d, m, y);
    }
  }
}

TEST(CalendarReference, MonthSteppingFrom1904To2200) {
  // Every day of every fourth year and month steps that cross year ends both ways.
  const int steps[] = {1, -1, 2, 3, -3, 6, -6, 11, 12, -12, 13, -13, 25, -49, 120};
  int failures = 0;
  for (int year = 1905; year <= 2190 && failures < 10; year += 3) {
    const std::int32_t start = ReferenceDaynumber(chr::year{year} / chr::January / 1);
    const std::int32_t end = ReferenceDaynumber(chr::year{year} / chr::December / 31);
    for (std::int32_t n = start; n <= end; ++n) {
      const chr::year_month_day ref = Reference(n);
      for (int months : steps) {
        const std::int32_t expected = ReferenceDaynumber(ReferenceMonthStep(ref, months));
        const int m = int(unsigned(ref.month()));
        const chr::year_month target = chr::year_month{ref.year(), ref.month()} + chr::months{months};
        const std::int32_t actual = AdjustDateMonths(n, months, 0);
        if (actual != expected || NewMonthFromMonthDelta(m, months) != int(unsigned(target.month())) ||
            NewYearFromMonthYearDelta(m, year, months) != int(target.year())) {
          ++failures;
          ADD_FAILURE() << "day " << n << " + " << months << " months: expected " << expected << ", got " << actual;
        }
      }
    }
  }
}
