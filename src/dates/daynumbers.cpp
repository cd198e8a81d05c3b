/*
 * Turns day numbers into calendar dates and back through DaysToCivil and CivilToDays, and builds
 * month ends, month shifts, leap-day counts and day differences on that pair. Most results are
 * worked out in 64 bits and narrowed at the end by ToDaynumber. The only state kept here is the
 * reader of today's date, which SetTodayReader has to install before SetupToday can have an
 * effect.
 */
#include "dates/daynumbers.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/convert.h"
#include "base/startvalues.h"
#include "dates/dateglobals.h"

namespace MDates {

namespace {
constexpr double kSecondsPerDay = 86400.0;

// A value beyond 32 bits stops at the nearest limit instead of wrapping to the other sign.
std::int32_t ToDaynumber(std::int64_t days) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(days, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

CivilDate Civil(std::int64_t daynumber) { return DaysToCivil(daynumber); }
}  // namespace

std::int32_t Daynumber(const Date& date) { return platform::CInt32(date.TotalSeconds() / kSecondsPerDay); }

void Daynumber(Date& date, std::int32_t daynumber) {
  date.SetTotalSeconds(static_cast<double>(daynumber) * kSecondsPerDay);
}

std::int32_t DaynumberFromDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year) {
  return ToDaynumber(CivilToDays(year, month, day));
}

std::int32_t YearFromDaynumber(std::int32_t daynumber) { return static_cast<std::int32_t>(Civil(daynumber).year); }

std::int32_t DaysInYear(std::int32_t year) { return IsLeapYear(year) ? 366 : 365; }

// Widened before the 1 is added, so the highest day number does not overflow.
bool IsLastDayOfMonth(const Date& date) { return Civil(std::int64_t{Daynumber(date)} + 1).day == 1; }

bool IsLastDayOfFebruary(const Date& date) {
  const CivilDate next = Civil(std::int64_t{Daynumber(date)} + 1);
  return next.month == 3 && next.day == 1;
}

bool IsValidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year) {
  // The month is tested first, so DaysInMonth is asked only about months 1 to 12.
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
}

bool IsInvalidDateForDayMonthYear(std::int32_t day, std::int32_t month, std::int32_t year) {
  return !IsValidDateForDayMonthYear(day, month, year);
}

std::int32_t UltimoDaynumberFromMonthYear(std::int32_t month, std::int32_t year) {
  // Steps to the 1st of the next month and back one day. For December, month / 12 is 1 and month %
  // 12 + 1 is 1, which gives 1 January of the next year less a day.
  return ToDaynumber(CivilToDays(std::int64_t{year} + month / 12, month % 12 + 1, 1) - 1);
}

std::int32_t UltimoDayFromMonthYear(std::int32_t month, std::int32_t year) {
  return Civil(UltimoDaynumberFromMonthYear(month, year)).day;
}

// Division truncates toward zero and the remainder keeps the sign of the dividend.
std::int32_t NewMonthFromMonthDelta(std::int32_t month, std::int32_t delta) {
  const std::int64_t a = static_cast<std::int64_t>(month) + delta;
  // Month 11 plus 3 gives a = 14 and month 2; month 1 minus 1 gives a = 0 and month 12.
  return static_cast<std::int32_t>(a > 0 ? (a - 1) % 12 + 1 : a % 12 + 12);
}

std::int32_t NewYearFromMonthYearDelta(std::int32_t month, std::int32_t year, std::int32_t delta) {
  const std::int64_t a = static_cast<std::int64_t>(month) + delta;
  // Must split a at zero just as NewMonthFromMonthDelta does, or month and year disagree: a = 0 is
  // December of year - 1, a = -12 December of year - 2.
  return ToDaynumber(a > 0 ? year + (a - 1) / 12 : year - 1 + a / 12);
}

std::int32_t LeapDaysBetweenDaynumbers(std::int32_t first, std::int32_t second) {
  const std::int32_t a = std::min(first, second), b = std::max(first, second);
  const std::int32_t y1 = YearFromDaynumber(a), y2 = YearFromDaynumber(b);
  std::int32_t count = 0;
  if (IsLeapYear(y1)) {
    const std::int32_t leapDay = DaynumberFromDayMonthYear(29, 2, y1);
    if (a <= leapDay && leapDay < b) ++count;
  }
  // The test y2 != y1 keeps a single year from being counted twice. From 29 February 2000 to 29
  // February 2004 both ends count, giving 2.
  if (y2 != y1 && IsLeapYear(y2) && DaynumberFromDayMonthYear(29, 2, y2) <= b) ++count;
  return count + static_cast<std::int32_t>(LeapYearsInRange(std::int64_t{y1} + 1, std::int64_t{y2} - 1));
}

std::int32_t LeapYearsBetweenDaynumbers(std::int32_t first, std::int32_t second) {
  // A whole leap year contains a 29 February, so no leap day means no leap year.
  if (LeapDaysBetweenDaynumbers(first, second) == 0) return 0;
  const std::int32_t a = std::min(first, second), b = std::max(first, second);
  // The years whose 1 January is on or after a and whose 31 December is on or before b.
  const CivilDate start = Civil(a), end = Civil(b);
  const std::int64_t firstYear = start.month == 1 && start.day == 1 ? start.year : start.year + 1;
  const std::int64_t lastYear = end.month == 12 && end.day == 31 ? end.year : end.year - 1;
  return static_cast<std::int32_t>(LeapYearsInRange(firstYear, lastYear));
}

std::int32_t ExactTimeDays(std::int32_t first, std::int32_t second) {
  return ToDaynumber(std::max<std::int64_t>(first, second) - std::min<std::int64_t>(first, second));
}

std::int32_t ApproximateTimeDays(std::int32_t first, std::int32_t second) {
  const CivilDate e = Civil(std::min(first, second)), l = Civil(std::max(first, second));
  return ToDaynumber(360 * (l.year - e.year) + 30 * (l.month - e.month) + (l.day - e.day));
}

std::int32_t SubtractYearAFB(std::int32_t daynumber) {
  const CivilDate c = Civil(daynumber);
  const std::int64_t year = c.year - 1;
  std::int32_t day = std::min(c.day, DaysInMonth(c.month, year));
  // The year before a leap year is never leap, so a 28 February reaching this line with a leap
  // year before it is a month end: 28 February 2001 goes to 29 February 2000.
  if (c.month == 2 && day == 28 && IsLeapYear(year)) day = 29;
  return ToDaynumber(CivilToDays(year, c.month, day));
}

namespace {
TodayReader gTodayReader = nullptr;
const platform::StartValues kDaynumbersStart{gTodayReader};
}  // namespace

void SetTodayReader(TodayReader reader) { gTodayReader = reader; }

void SetupToday() {
  if (gTodayReader) MGlobalsAndConstants::gToday = gTodayReader();
}

}  // namespace MDates
