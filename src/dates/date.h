#pragma once
// The calendar date value: an instant counted in seconds since 1 January 1904 00:00 local
// time, every day counting 86400 seconds, with the Gregorian calendar fields of that instant's
// day. The calendar runs on unchanged before 1904 and after 2099.
#include <cstdint>
#include <string>

class Date {
public:
  explicit Date(double totalSeconds);

  double TotalSeconds() const { return totalSeconds_; }
  void SetTotalSeconds(double seconds);

  std::int32_t Year() const { return year_; }
  std::int32_t Month() const { return month_; }
  std::int32_t Day() const { return day_; }
  // 1 for 1 January up to 365 or 366 for 31 December.
  std::int32_t DayOfYear() const;
  // 1 Sunday, 2 Monday ... 7 Saturday.
  std::int32_t DayOfWeek() const;

  // Writing a field keeps the other two and the time of day; a day that the month lacks runs
  // on into the next month (29 February of a common year is 1 March), a month beyond 12 into
  // the next year, as the platform's date does.
  void SetYear(std::int32_t year);
  void SetMonth(std::int32_t month);
  void SetDay(std::int32_t day);

  // The date's texts in the system's short and long date formats.
  // The date as the system writes it, short and long, by the writers the windows installed
  // (SetDateTextWriters); empty while none is installed.
  std::string ShortDate() const;
  std::string LongDate() const;

  // The system's short and long date texts of a calendar day.
  using TextWriter = std::string (*)(int year, int month, int day);
  static void SetDateTextWriters(TextWriter shortDate, TextWriter longDate);

private:
  void SetFields(std::int64_t year, std::int64_t month, std::int64_t day);
  void Refresh();

  double totalSeconds_ = 0;
  std::int64_t dayIndex_ = 0;  // whole days since 1 January 1904, the fraction floored
  std::int32_t year_ = 1904, month_ = 1, day_ = 1;
};

namespace MDates {

// The Gregorian calendar counted in days from 1 January 1904 (day 0). Days before 1904 are
// negative. A month or day outside the calendar runs on (month 13 is January of the next
// year, day 0 the last day of the previous month).
std::int64_t CivilToDays(std::int64_t year, std::int64_t month, std::int64_t day);
struct CivilDate {
  std::int64_t year;
  std::int32_t month, day;
};
CivilDate DaysToCivil(std::int64_t days);
bool IsLeapYear(std::int64_t year);
// The number of leap years from firstYear to lastYear, both included (0 when lastYear comes
// first).
std::int64_t LeapYearsInRange(std::int64_t firstYear, std::int64_t lastYear);
std::int32_t DaysInMonth(std::int32_t month, std::int64_t year);

}  // namespace MDates
