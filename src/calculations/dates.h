#pragma once
// The date calculations: days between two dates, a date some days away, the end of a series of
// periods, the leap days and leap years of a span, and the whole periods and stub days of the
// actuarial day count. Dates are day numbers; their texts are the window's.
#include <cstdint>

#include "calculations/conventions.h"

namespace calculations {

// Two days, in either order.
struct DateSpan {
  std::int32_t startDay = 0;
  std::int32_t endDay = 0;
};

struct TimeResults {
  // The actual days between the two days.
  std::int32_t exactDays = 0;
  // The days on 360-day years and 30-day months.
  std::int32_t approximateDays = 0;
};
TimeResults Time(const DateSpan& span);

struct TermDateTerms {
  std::int32_t startDay = 0;
  // Days forward (negative: back).
  std::int32_t days = 0;
};
struct TermDateResults {
  std::int32_t day = 0;
};
TermDateResults TermDate(const TermDateTerms& terms);

struct DateSeriesTerms {
  std::int32_t startDay = 0;
  // Periods forward (negative: back).
  std::int32_t periods = 0;
  // Their length: a year over this (no length: never and continuously).
  PeriodsPerYear periodsPerYear = PeriodsPerYear::kMonthly;
  // The date rule of the series (0 none, 1 month ends, 2 to 5 the business-day rules).
  std::int32_t dateRule = 0;
};
struct DateSeriesResults {
  // The end of the series, moved by the date rule; 0 for periods that have no length.
  std::int32_t endDay = 0;
  // From the start to the end: on 30-day months and in actual days.
  std::int32_t approximateDays = 0;
  std::int32_t exactDays = 0;
};
DateSeriesResults DateSeries(const DateSeriesTerms& terms);

struct YearFractionResults {
  // The 29 Februaries between the two days.
  std::int32_t leapDays = 0;
  // The leap years that lie whole between them.
  std::int32_t leapYears = 0;
};
YearFractionResults YearFraction(const DateSpan& span);

struct PeriodsDaysTerms {
  DateSpan span;
  // The periods counted.
  PeriodsPerYear periodsPerYear = PeriodsPerYear::kMonthly;
};
// The actuarial day count of a span: whole periods counted back from the later day, and the odd
// days left at the start.
struct ActuarialCount {
  std::int32_t fullPeriods = 0;
  std::int32_t stubDays = 0;
  // Continuous compounding has no whole periods to show (the window shows "-").
  bool continuous = false;
  // False for a code the count refuses (0, 360 ...): the counts are then 0.
  bool counted = false;
};
ActuarialCount PeriodsDays(const PeriodsDaysTerms& terms);

}  // namespace calculations
