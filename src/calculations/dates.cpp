/*
 * Answers date questions by passing day numbers to the date library and gathering the answers into
 * result records, with no state kept between calls.
 */
#include "calculations/dates.h"

#include "dates/actuarialdaycount.h"
#include "dates/datestepping.h"
#include "dates/daynumbers.h"

namespace calculations {

TimeResults Time(const DateSpan& span) {
  // The values fill the record by position, exact days first; both are integers, so a swap would
  // go unnoticed by the compiler.
  return {MDates::ExactTimeDays(span.startDay, span.endDay), MDates::ApproximateTimeDays(span.startDay, span.endDay)};
}

TermDateResults TermDate(const TermDateTerms& terms) { return {terms.startDay + terms.days}; }

DateSeriesResults DateSeries(const DateSeriesTerms& terms) {
  DateSeriesResults r;
  // The end day must be known first: both counts below run to the day the date rule has already
  // moved.
  r.endDay = MDates::AdjustDate(terms.startDay, PerYear(terms.periodsPerYear), terms.periods, terms.dateRule);
  r.exactDays = MDates::ExactTimeDays(terms.startDay, r.endDay);
  r.approximateDays = MDates::ApproximateTimeDays(terms.startDay, r.endDay);
  return r;
}

YearFractionResults YearFraction(const DateSpan& span) {
  return {MDates::LeapDaysBetweenDaynumbers(span.startDay, span.endDay),
          MDates::LeapYearsBetweenDaynumbers(span.startDay, span.endDay)};
}

ActuarialCount PeriodsDays(const PeriodsDaysTerms& terms) {
  // The counter leaves its counts in its own fields, so they are read after the call.
  OTActuarialDaycount count;
  ActuarialCount r;
  r.counted = count.CalculateDaycount(terms.span.startDay, terms.span.endDay, PerYear(terms.periodsPerYear));
  r.fullPeriods = count.fullPeriods;
  r.stubDays = count.oddDays;
  r.continuous = terms.periodsPerYear == PeriodsPerYear::kContinuously;
  return r;
}

}  // namespace calculations
