#include "dates/actuarialdaycount.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/convert.h"
#include "dates/daynumbers.h"
#include "formatting/numberformatting.h"

namespace {
std::int32_t DayOf(const Date& d) { return MDates::Daynumber(d); }

void SetDay(Date& d, std::int32_t daynumber) { MDates::Daynumber(d, daynumber); }

// Periods of whole months (12 / code each) and of whole weeks (364 / code days each).
bool CountsMonths(std::int32_t code) { return code == 1 || code == 2 || code == 4 || code == 6 || code == 12; }
bool CountsWeeks(std::int32_t code) { return code == 26 || code == 52; }

std::int32_t DaysFrom(const Date& from, const Date& to) {
  return platform::CInt32(static_cast<double>(DayOf(to)) - DayOf(from));
}
}  // namespace

OTActuarialDaycount::OTActuarialDaycount() = default;

bool OTActuarialDaycount::CalculateDaycount(std::int32_t day1, std::int32_t day2, std::int32_t periodsPerYear) {
  if (day2 < day1) std::swap(day1, day2);
  SetDay(Date1, day1);
  SetDay(Date2, day2);
  compounding = periodsPerYear;
  const std::int64_t n = std::int64_t{day2} - day1;
  if (periodsPerYear == 24) {
    StepMonths(-1, 1);
    fullPeriods *= 2;  // whole months become half months
    StepHalfMonth();
    oddDays = DaysFrom(Target, CurrC);
  } else if (CountsMonths(periodsPerYear)) {
    StepMonths(-1, 12 / periodsPerYear);
    oddDays = DaysFrom(Target, CurrC);
    // A stub of 365 days under annual compounding is a whole year.
    if (oddDays == 365) {
      ++fullPeriods;
      oddDays = 0;
    }
  } else if (CountsWeeks(periodsPerYear)) {
    const std::int64_t h = 364 / periodsPerYear;
    fullPeriods = static_cast<std::int32_t>(n / h);
    oddDays = static_cast<std::int32_t>(n % h);
  } else if (periodsPerYear == 365 || periodsPerYear == 999) {
    fullPeriods = static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX));
    oddDays = 0;
  } else {
    return false;
  }
  return true;
}

// Steps from Anchor towards Target by whole periods, each period date measured from Anchor
// itself, so that a month-end anchor gives month ends and a 31st comes back after a short
// month. CurrC ends on the last period date not past Target (landing on it counts).
void OTActuarialDaycount::StepMonths(int direction, std::int32_t monthsPerPeriod) {
  Anchor = direction > 0 ? Date1 : Date2;
  Target = direction > 0 ? Date2 : Date1;
  const bool monthEnd = MDates::IsLastDayOfMonth(Anchor);
  const std::int32_t anchorDay = Anchor.Day(), anchorMonth = Anchor.Month(), anchorYear = Anchor.Year();
  const std::int32_t target = DayOf(Target);
  auto periodDate = [&](std::int64_t j) {
    const std::int32_t delta = platform::CInt32(static_cast<double>(j) * monthsPerPeriod);
    const std::int32_t month = MDates::NewMonthFromMonthDelta(anchorMonth, delta);
    const std::int32_t year = MDates::NewYearFromMonthYearDelta(anchorMonth, anchorYear, delta);
    return monthEnd || MDates::IsInvalidDateForDayMonthYear(anchorDay, month, year)
               ? MDates::UltimoDaynumberFromMonthYear(month, year)
               : MDates::DaynumberFromDayMonthYear(anchorDay, month, year);
  };
  auto notPast = [&](std::int32_t day) { return direction * (std::int64_t{day} - target) <= 0; };
  CurrC = NextC = Anchor;
  std::int32_t next = DayOf(Anchor);
  std::int64_t j = 0;
  // Every period date in a month before the target's month (after it, stepping back) is short
  // of the target: go straight to the last of them rather than step there one by one.
  const std::int64_t monthsToTarget =
      direction * ((std::int64_t{Target.Year()} - anchorYear) * 12 + (Target.Month() - anchorMonth));
  if (const std::int64_t skip = monthsToTarget > 1 ? (monthsToTarget - 1) / monthsPerPeriod : 0; skip > 0) {
    j = direction * skip;
    next = periodDate(j);
    SetDay(NextC, next);
    CurrC = NextC;
  }
  while (notPast(next)) {
    j += direction;
    const std::int32_t stepped = periodDate(j);
    // Beyond the range of day numbers the dates stand still; the count ends there.
    if (stepped == next) break;
    next = stepped;
    SetDay(NextC, next);
    if (notPast(next)) CurrC = NextC;
  }
  fullPeriods = platform::CInt32(static_cast<double>(direction * j - 1));
}

// One calendar half month forward from Target; when it does not pass CurrC, one more half
// month fits and the stub starts there.
void OTActuarialDaycount::StepHalfMonth() {
  const std::int32_t day = Target.Day(), month = Target.Month(), year = Target.Year();
  const std::int32_t nextMonth = MDates::NewMonthFromMonthDelta(month, 1);
  const std::int32_t nextYear = MDates::NewYearFromMonthYearDelta(month, year, 1);
  std::int32_t half;
  if (MDates::IsLastDayOfMonth(Target))
    half = MDates::DaynumberFromDayMonthYear(15, nextMonth, nextYear);
  else if (day == 15)
    half = MDates::UltimoDaynumberFromMonthYear(month, year);
  else if (day < 15)
    half = MDates::IsInvalidDateForDayMonthYear(day + 15, month, year)
               ? MDates::UltimoDaynumberFromMonthYear(month, year)
               : MDates::DaynumberFromDayMonthYear(day + 15, month, year);
  else
    half = MDates::DaynumberFromDayMonthYear(day - 15, nextMonth, nextYear);
  SetDay(NextC, half);
  if (half <= DayOf(CurrC)) {
    ++fullPeriods;
    Target = NextC;
  }
}

double OTActuarialDaycount::InterestFactor(double r, std::int32_t fullPeriods, std::int32_t oddDays,
                                           std::int32_t periodsPerYear, std::int32_t yearLength, std::int32_t kind,
                                           bool flag) {
  const double f = fullPeriods, o = oddDays, code = periodsPerYear, l = yearLength;
  double g = 0, h = 0;
  switch (kind) {
    case 1:
      if (CountsMonths(periodsPerYear) || CountsWeeks(periodsPerYear) || periodsPerYear == 24) {
        g = std::pow(1 + r / code, f) - 1;
        h = (1 + g) * o * (r / l);
      } else if (periodsPerYear == 365) {
        g = std::pow(1 + r / l, f) - 1;
      } else if (periodsPerYear == 999) {
        g = std::pow((std::exp(r) - 1) + 1, f / l) - 1;
      }
      break;
    case 2:
      if (periodsPerYear == 365) {
        h = f * r / l;
      } else {
        g = f * r / code;
        h = o * r / l;
      }
      break;
    case 3:
      if (flag) {
        g = std::pow(1 + r / code, f) - 1;
        h = (1 + g) * o * (r / l);
      } else {
        g = std::pow(std::pow(1 + r / code, code), f / code + o / l) - 1;
      }
      break;
    default: break;
  }
  return (1 + g) + h;
}

std::int32_t OTActuarialDaycount::DaysBetween(std::int32_t day1, std::int32_t day2, std::int32_t periodsPerYear) {
  if (!CalculateDaycount(day1, day2, periodsPerYear)) return 0;
  const double f = fullPeriods, o = oddDays;
  if (periodsPerYear == 24 || CountsMonths(periodsPerYear)) return platform::CInt32(f * (360 / periodsPerYear) + o);
  if (CountsWeeks(periodsPerYear)) return platform::CInt32(f * (364 / periodsPerYear) + o);
  return fullPeriods;  // days under 365 and 999
}

double OTActuarialDaycount::YearFraction(std::int32_t day1, std::int32_t day2, std::int32_t periodsPerYear,
                                         std::int32_t yearLength) {
  if (!CalculateDaycount(day1, day2, periodsPerYear)) return 0;
  const double o = oddDays, l = yearLength;
  if (CountsMonths(periodsPerYear)) {
    const std::int64_t months = std::int64_t{fullPeriods} * 12 / periodsPerYear;
    return static_cast<double>(months) / 12 + o / l;
  }
  if (periodsPerYear == 24) return fullPeriods / 24.0 + o / l;
  if (CountsWeeks(periodsPerYear)) {
    const std::int64_t weeks = std::int64_t{fullPeriods} * 52 / periodsPerYear;
    return static_cast<double>(weeks) / 52 * (364 / l) + o / l;
  }
  return fullPeriods / l;  // days under 365 and 999
}

std::string OTActuarialDaycount::FullPeriodsString() const {
  return compounding == 999 ? "-" : MNumberFormatting::FormatDoubleWP(fullPeriods, 0);
}

std::string OTActuarialDaycount::OddDaysString() const {
  return compounding == 999 ? "-" : MNumberFormatting::FormatDoubleWP(oddDays, 0);
}
