#pragma once
// The actuarial day count: the time between two dates as whole compounding periods, counted
// back on the calendar from the later date, and the odd days left over at the start (the
// stub). Interest compounds over the whole periods and runs simply over the odd days.
//
// Periods-per-year codes counted: 1, 2, 4, 6 and 12 in months (12 / code per period), 24 in
// half months, 26 and 52 in 14 and 7 days, 365 and 999 (continuous) in days. 0, 360 and any
// other code are refused. Month periods always step from the later date (a month-end date
// steps to month ends); the one half month that may remain is measured forward from the
// earlier date.
#include <cstdint>
#include <string>

#include "dates/date.h"

class OTActuarialDaycount {
public:
  OTActuarialDaycount();

  // Counts the periods and odd days between the two days, taken in either order; false for a
  // refused code, which leaves the counts of the previous call.
  bool CalculateDaycount(std::int32_t day1, std::int32_t day2, std::int32_t periodsPerYear);

  // The growth factor of rate r (a fraction) over F whole periods and O odd days on a year of
  // yearLength days. kind 1: compound over the periods, simple over the odd days (daily and
  // continuous compounding have no odd days); kind 2: simple throughout; kind 3: with flag,
  // as kind 1 for any code, without, the effective annual rate over F / code + O / yearLength
  // years. Any other kind, or under kind 1 a code that is not counted, gives 1.
  static double InterestFactor(double r, std::int32_t fullPeriods, std::int32_t oddDays, std::int32_t periodsPerYear,
                               std::int32_t yearLength, std::int32_t kind, bool flag);

  // Actuarial days: a month period counts 360 / code days (a half month 15), a week period
  // 364 / code; 0 for a refused code.
  std::int32_t DaysBetween(std::int32_t day1, std::int32_t day2, std::int32_t periodsPerYear);
  // Actuarial years: the whole periods as months over 12 or weeks over 52 (a week year being
  // 364 days of the year length), plus the odd days over the year length; 0 for a refused code.
  double YearFraction(std::int32_t day1, std::int32_t day2, std::int32_t periodsPerYear, std::int32_t yearLength);

  // The counts of the last count as texts; "-" under continuous compounding.
  std::string FullPeriodsString() const;
  std::string OddDaysString() const;

  // Whole periods of the last count (days under 365 and 999) and the odd days between the
  // earlier date and the first period date counted.
  std::int32_t fullPeriods = 0;
  std::int32_t oddDays = 0;
  // The start of the whole periods: the earliest period date not before the earlier date.
  Date CurrC{0.0};

private:
  void StepMonths(int direction, std::int32_t monthsPerPeriod);
  void StepHalfMonth();

  Date Date1{0.0}, Date2{0.0};
  Date NextC{0.0}, Target{0.0}, Anchor{0.0};
  std::int32_t compounding = 0;
};
