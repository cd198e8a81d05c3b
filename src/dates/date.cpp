#include "dates/date.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "base/startvalues.h"

namespace MDates {

namespace {
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Leap years among the years before year (year 0 counted as the leap year it is in the
// proleptic calendar); only differences of this count are used.
std::int64_t LeapYearsBefore(std::int64_t year) {
  const std::int64_t p = year - 1;
  return FloorDiv(p, 4) - FloorDiv(p, 100) + FloorDiv(p, 400);
}

// Days from 1 January 1904 to 1 January of year.
std::int64_t DaysBeforeYear(std::int64_t year) {
  return 365 * (year - 1904) + LeapYearsBefore(year) - LeapYearsBefore(1904);
}

constexpr std::int32_t kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Far beyond any date the calculator shows, near enough to zero that no sum overflows.
constexpr std::int64_t kYearLimit = 1'000'000'000;
}  // namespace

bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int64_t LeapYearsInRange(std::int64_t firstYear, std::int64_t lastYear) {
  if (lastYear < firstYear) return 0;
  return LeapYearsBefore(lastYear + 1) - LeapYearsBefore(firstYear);
}

std::int32_t DaysInMonth(std::int32_t month, std::int64_t year) {
  static constexpr std::int32_t kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kLength[month - 1];
}

std::int64_t CivilToDays(std::int64_t year, std::int64_t month, std::int64_t day) {
  year += FloorDiv(month - 1, 12);
  month = month - 12 * FloorDiv(month - 1, 12);
  year = std::clamp(year, -kYearLimit, kYearLimit);
  day = std::clamp<std::int64_t>(day, -kYearLimit, kYearLimit);
  std::int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[month - 1] + (day - 1);
  if (month > 2 && IsLeapYear(year)) ++days;
  return days;
}

CivilDate DaysToCivil(std::int64_t days) {
  // A first guess from the mean Gregorian year, then corrected by whole years.
  std::int64_t year = 1904 + FloorDiv(days * 400, 146097);
  while (DaysBeforeYear(year) > days) --year;
  while (DaysBeforeYear(year + 1) <= days) ++year;
  std::int32_t dayOfYear = static_cast<std::int32_t>(days - DaysBeforeYear(year));
  std::int32_t month = 1;
  while (month < 12 && dayOfYear >= kDaysBeforeMonth[month] + (month >= 2 && IsLeapYear(year) ? 1 : 0)) ++month;
  const std::int32_t start = kDaysBeforeMonth[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
  return CivilDate{year, month, dayOfYear - start + 1};
}

}  // namespace MDates

namespace {
// Days are kept within a range where the calendar's sums cannot overflow and that holds every
// 32-bit day number.
constexpr double kDayLimit = 4e9;
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

Date::Date(double totalSeconds) { SetTotalSeconds(totalSeconds); }

void Date::SetTotalSeconds(double seconds) {
  totalSeconds_ = seconds;
  Refresh();
}

void Date::Refresh() {
  double days = std::floor(totalSeconds_ / kSecondsPerDay);
  days = std::clamp(std::isnan(days) ? 0.0 : days, -kDayLimit, kDayLimit);
  dayIndex_ = platform::CInt64(days);
  const MDates::CivilDate c = MDates::DaysToCivil(dayIndex_);
  year_ = static_cast<std::int32_t>(c.year);
  month_ = c.month;
  day_ = c.day;
}

std::int32_t Date::DayOfYear() const {
  return static_cast<std::int32_t>(dayIndex_ - MDates::CivilToDays(year_, 1, 1)) + 1;
}

std::int32_t Date::DayOfWeek() const {
  // 1 January 1904 was a Friday (6).
  std::int64_t r = (dayIndex_ + 5) % 7;
  if (r < 0) r += 7;
  return static_cast<std::int32_t>(r) + 1;
}

void Date::SetFields(std::int64_t year, std::int64_t month, std::int64_t day) {
  const double timeOfDay = totalSeconds_ - static_cast<double>(dayIndex_) * kSecondsPerDay;
  const std::int64_t days = MDates::CivilToDays(year, month, day);
  SetTotalSeconds(static_cast<double>(days) * kSecondsPerDay + (std::isfinite(timeOfDay) ? timeOfDay : 0.0));
}

void Date::SetYear(std::int32_t year) { SetFields(year, month_, day_); }
void Date::SetMonth(std::int32_t month) { SetFields(year_, month, day_); }
void Date::SetDay(std::int32_t day) { SetFields(year_, month_, day); }

namespace {
Date::TextWriter gShortDateWriter = nullptr;
Date::TextWriter gLongDateWriter = nullptr;
const platform::StartValues kDateWritersStart{gShortDateWriter, gLongDateWriter};
}  // namespace

void Date::SetDateTextWriters(TextWriter shortDate, TextWriter longDate) {
  gShortDateWriter = shortDate;
  gLongDateWriter = longDate;
}

std::string Date::ShortDate() const { return gShortDateWriter ? gShortDateWriter(year_, month_, day_) : std::string(); }
std::string Date::LongDate() const { return gLongDateWriter ? gLongDateWriter(year_, month_, day_) : std::string(); }
