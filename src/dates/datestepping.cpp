#include "dates/datestepping.h"

#include <algorithm>
#include <limits>

#include "dates/daynumbers.h"

namespace MDates {

namespace {
constexpr std::int32_t kSunday = 1, kSaturday = 7;

Date DateOf(std::int32_t daynumber) {
  Date d(0.0);
  Daynumber(d, daynumber);
  return d;
}

std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// One calendar half month from the day, in direction s (+1 or -1): between the 15th and the
// month's last day.
std::int32_t HalfMonthStep(std::int32_t daynumber, std::int32_t s) {
  const Date d = DateOf(daynumber);
  const std::int32_t day = d.Day(), month = d.Month(), year = d.Year();
  if (IsLastDayOfMonth(d)) {
    const std::int32_t m = s > 0 ? NewMonthFromMonthDelta(month, 1) : month;
    const std::int32_t y = s > 0 ? NewYearFromMonthYearDelta(month, year, 1) : year;
    return DaynumberFromDayMonthYear(15, m, y);
  }
  if (day == 15) {
    if (s > 0) return GetLastDaynumberInMonthYear(month, year);
    return GetLastDaynumberInMonthYear(NewMonthFromMonthDelta(month, -1), NewYearFromMonthYearDelta(month, year, -1));
  }
  if (day < 15) {
    const std::int32_t m = s > 0 ? month : NewMonthFromMonthDelta(month, -1);
    const std::int32_t y = s > 0 ? year : NewYearFromMonthYearDelta(month, year, -1);
    if (IsInvalidDateForDayMonthYear(day + 15, m, y)) return GetLastDaynumberInMonthYear(m, y);
    return DaynumberFromDayMonthYear(day + 15, m, y);
  }
  const std::int32_t m = s > 0 ? NewMonthFromMonthDelta(month, 1) : month;
  const std::int32_t y = s > 0 ? NewYearFromMonthYearDelta(month, year, 1) : year;
  return DaynumberFromDayMonthYear(day - 15, m, y);
}
}  // namespace

std::int32_t AdjustDate(std::int32_t daynumber, std::int32_t periodsPerYear, std::int32_t n, std::int32_t rule) {
  switch (periodsPerYear) {
    case 365: return Clamp32(std::int64_t{daynumber} + n);
    case 52:
    case 26: return Clamp32(daynumber + std::int64_t{n} * (364 / periodsPerYear));
    case 24: return AdjustDateHalfMonths(daynumber, n, rule);
    case 12:
    case 6:
    case 4:
    case 2:
    case 1: return AdjustDateMonths(daynumber, Clamp32(std::int64_t{n} * (12 / periodsPerYear)), rule);
    default: return 0;
  }
}

std::int32_t AdjustDateMonths(std::int32_t daynumber, std::int32_t months, std::int32_t rule) {
  const Date given = DateOf(daynumber);
  const std::int32_t month = NewMonthFromMonthDelta(given.Month(), months);
  const std::int32_t year = NewYearFromMonthYearDelta(given.Month(), given.Year(), months);
  const std::int32_t stepped = IsInvalidDateForDayMonthYear(given.Day(), month, year)
                                   ? UltimoDaynumberFromMonthYear(month, year)
                                   : DaynumberFromDayMonthYear(given.Day(), month, year);
  switch (rule) {
    case 1: return IsLastDayOfMonth(given) ? GetLastDaynumberInMonthYear(month, year) : stepped;
    case 2: return PrecedingBusinessDay(DateOf(stepped));
    case 3: return FollowingBusinessDay(DateOf(stepped));
    case 4: return PrecedingBusinessDayModified(DateOf(stepped));
    case 5: return FollowingBusinessDayModified(DateOf(stepped));
    default: return stepped;
  }
}

std::int32_t AdjustDateHalfMonths(std::int32_t daynumber, std::int32_t halfMonths, std::int32_t rule) {
  const std::int32_t q = halfMonths / 2;
  const std::int32_t s = halfMonths < 0 ? -1 : 1;
  const bool odd = halfMonths % 2 != 0;
  switch (rule) {
    case 0:
      // The odd half month counts 15 days.
      return AdjustDateMonths(odd ? Clamp32(std::int64_t{daynumber} + 15 * s) : daynumber, q, 0);
    case 1: return AdjustDateMonths(odd ? HalfMonthStep(daynumber, s) : daynumber, q, 1);
    default: return daynumber;
  }
}

std::int32_t PreviousCouponDay(std::int32_t daynumber, std::int32_t periodsPerYear, std::int32_t n) {
  return AdjustDate(daynumber, periodsPerYear, -n, 1);
}

std::int32_t FollowingBusinessDay(const Date& date) {
  const std::int32_t day = Daynumber(date);
  switch (date.DayOfWeek()) {
    case kSunday: return Clamp32(std::int64_t{day} + 1);
    case kSaturday: return Clamp32(std::int64_t{day} + 2);
    default: return day;
  }
}

std::int32_t PrecedingBusinessDay(const Date& date) {
  const std::int32_t day = Daynumber(date);
  switch (date.DayOfWeek()) {
    case kSunday: return Clamp32(std::int64_t{day} - 2);
    case kSaturday: return Clamp32(std::int64_t{day} - 1);
    default: return day;
  }
}

std::int32_t PrecedingBusinessDayModified(const Date& date) {
  const std::int32_t preceding = PrecedingBusinessDay(date);
  return DateOf(preceding).Month() != date.Month() ? FollowingBusinessDay(date) : preceding;
}

std::int32_t FollowingBusinessDayModified(const Date& date) {
  const std::int32_t following = FollowingBusinessDay(date);
  return DateOf(following).Month() != date.Month() ? PrecedingBusinessDay(date) : following;
}

std::int32_t GetLastDaynumberInMonthYear(std::int32_t month, std::int32_t year) {
  return UltimoDaynumberFromMonthYear(month, year);
}

}  // namespace MDates
