#include "dates/daycount.h"

#include <algorithm>

#include "dates/date.h"
#include "dates/daynumbers.h"

namespace MDaycount {

namespace {
struct Fields {
  std::int32_t day, month, year;
  bool lastOfFebruary;
};

Fields FieldsOf(std::int32_t daynumber) {
  Date d(0.0);
  MDates::Daynumber(d, daynumber);
  return {d.Day(), d.Month(), d.Year(), MDates::IsLastDayOfFebruary(d)};
}

double ActualActual(std::int32_t start, std::int32_t end) {
  const std::int32_t c = MDates::YearFromDaynumber(start), b = MDates::YearFromDaynumber(end);
  const double startYearDays = MDates::DaynumberFromDayMonthYear(1, 1, c + 1) - static_cast<double>(start);
  const double endYearDays = end - static_cast<double>(MDates::DaynumberFromDayMonthYear(1, 1, b));
  return static_cast<double>(b - c - 1) + startYearDays / MDates::DaysInYear(c) + endYearDays / MDates::DaysInYear(b);
}

// 29 February of year lies in [from, to).
bool LeapDayIn(std::int32_t year, std::int32_t from, std::int32_t to) {
  if (MDates::DaysInYear(year) != 366) return false;
  const std::int32_t leapDay = MDates::DaynumberFromDayMonthYear(29, 2, year);
  return from <= leapDay && leapDay < to;
}

double ActualActualAfb(std::int32_t start, std::int32_t end) {
  std::int32_t wholeYears = 0, s = end, t = end;
  while (start < t) {
    t = MDates::SubtractYearAFB(t);
    if (t >= start) {
      ++wholeYears;
      s = t;
    }
  }
  const std::int32_t stubYear = MDates::YearFromDaynumber(s), startYear = MDates::YearFromDaynumber(start);
  double v = 365;
  if (MDates::DaysInYear(stubYear) == 366) {
    if (LeapDayIn(stubYear, start, s)) v = 366;
  } else if (MDates::DaysInYear(startYear) == 366) {
    if (LeapDayIn(startYear, start, s)) v = 366;
  }
  return wholeYears + (s - static_cast<double>(start)) / v;
}

double Thirty(const Fields& a, std::int32_t d1, std::int32_t d2, std::int32_t m2, const Fields& b) {
  return static_cast<double>(b.year - a.year) + static_cast<double>(m2 - a.month) / 12.0 +
         static_cast<double>(d2 - d1) / 360.0;
}
}  // namespace

std::int32_t LeapDaysLeftOut(std::int32_t start, std::int32_t end) {
  const std::int32_t a = std::min(start, end), b = std::max(start, end);
  const std::int32_t ya = MDates::YearFromDaynumber(a), yb = MDates::YearFromDaynumber(b);
  std::int64_t count = LeapDayIn(ya, a, b) ? 1 : 0;
  if (yb != ya)
    count += (LeapDayIn(yb, a, b) ? 1 : 0) + MDates::LeapYearsInRange(std::int64_t{ya} + 1, std::int64_t{yb} - 1);
  return static_cast<std::int32_t>(start <= end ? count : -count);
}

double Daycount(DayCount code, std::int32_t start, std::int32_t end) {
  // No time has passed, whatever the convention: the adjustments of 30E+/360 and US Bond would
  // move a 31st at the end but not the same 31st at the start, BMA a last of February at the
  // start only, and act/act would leave a rounding residue.
  if (start == end) return 0;
  const Fields a = FieldsOf(start), b = FieldsOf(end);
  std::int32_t d1 = a.day, d2 = b.day, m2 = b.month;
  const double n = static_cast<double>(end) - start;
  switch (code) {
    case DayCount::k30360:
      if (d2 == 31 && (d1 == 30 || d1 == 31)) d2 = 30;
      if (d1 == 31) d1 = 30;
      return static_cast<double>((std::int64_t{b.year} - a.year) * 360 + (m2 - a.month) * 30 + (d2 - d1)) / 360.0;
    case DayCount::k30E360:
      if (d2 == 31) d2 = 30;
      if (d1 == 31) d1 = 30;
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30EPlus360:
      if (d1 == 31) d1 = 30;
      if (d2 == 31) {
        d2 = 1;
        ++m2;
      }
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30360Isda:
      if (d1 == 31) d1 = 30;
      if (d1 == 30 && d2 == 31) d2 = 30;
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30360UsBond:
      if (d1 == 31) d1 = 30;
      if (d2 == 31 && d1 < 30) {
        d2 = 1;
        ++m2;
      }
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30360It:
      if ((a.month == 2 && d1 > 27) || d1 == 31) d1 = 30;
      if ((b.month == 2 && d2 > 27) || d2 == 31) d2 = 30;
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30E360Isda:
      if (d1 == 31 || a.lastOfFebruary) d1 = 30;
      if (d2 == 31 || b.lastOfFebruary) d2 = 30;
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30360Us:
      if (d1 == 31 || a.lastOfFebruary) d1 = 30;
      if (d2 == 31 || (a.lastOfFebruary && b.lastOfFebruary)) d2 = 30;
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30360Sia:
      if (d1 == 31 || a.lastOfFebruary) d1 = 30;
      if (a.lastOfFebruary && b.lastOfFebruary) d2 = 30;
      if (d1 == 30 && d2 == 31) d2 = 30;
      return Thirty(a, d1, d2, m2, b);
    case DayCount::k30360Bma:
      if (d1 == 31 || a.lastOfFebruary) d1 = 30;
      if (d1 == 30 && d2 == 31) d2 = 30;
      return Thirty(a, d1, d2, m2, b);
    case DayCount::kAct360: return n / 360.0;
    case DayCount::kAct365Fixed: return n / 365.0;
    case DayCount::kActAct: return ActualActual(start, end);
    case DayCount::kAct365Leap: return n / MDates::DaysInYear(b.year);
    case DayCount::kAct365NoLeap: return (n - LeapDaysLeftOut(start, end)) / 365.0;
    case DayCount::kActActEur: return ActualActualAfb(start, end);
  }
  return 0;
}

}  // namespace MDaycount
