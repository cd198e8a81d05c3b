/*
 * Reads dates, counts and choices from the window, has the calculations namespace work out the
 * figures and writes them to the four result buttons. The functions with a details schedule also
 * bind a job that builds its rows later, with a row count that helps choose between showing it at
 * once and waiting. Those jobs hold their inputs by value, because they can run after the function
 * has returned. Time and TermDate bind no schedule.
 */
#include "mainwindow/calculate/dates.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "calculations/dates.h"
#include "calculations/dateschedules.h"
#include "mainwindow/calculate/resultformats.h"
#include "mainwindow/calculate/resultwriter.h"
#include "mainwindow/calculationids.h"
#include "texts/locwindowmain.h"

namespace calculate {

namespace {
// The fields of each calculation: the date fields, the number fields and the periods pop-ups.
struct TimeFields {
  static constexpr std::int32_t startDate = 0, endDate = 1;
};
struct TermDateFields {
  static constexpr std::int32_t startDate = 0, days = 1;
};
// Date fields, number fields and pop-ups are numbered separately: periods and periodsPopup are
// both 1 but name different controls.
struct DateSeriesFields {
  static constexpr std::int32_t startDate = 0, periods = 1;
  static constexpr std::int32_t periodsPopup = 1;
};
struct YearFractionFields {
  static constexpr std::int32_t startDate = 0, endDate = 1;
};
struct PeriodsDaysFields {
  static constexpr std::int32_t startDate = 0, endDate = 1;
  static constexpr std::int32_t periodsPopup = 0;
};
struct BankHolidaysFields {
  static constexpr std::int32_t year = 1;
};

// The two date fields of a span.
calculations::DateSpan DateSpanOf(CalculationWindow& w, std::int32_t start, std::int32_t end) {
  // The dates are not sorted here, so a start after the end reaches the calculation as typed.
  return {w.Day(start), w.Day(end)};
}

// The whole periods and stub days as the window shows them: "-" under continuous compounding.
ResultText ActuarialCountText(const calculations::ActuarialCount& count, std::int32_t value) {
  // With 14 whole periods and 3 stub days the two calls give 14 and 3; under continuous
  // compounding both give the dash, whatever the value.
  return count.continuous ? ResultText("-") : CountResult(value);
}

}  // namespace

void Time(CalculationWindow& w) {
  using F = TimeFields;
  const calculations::TimeResults r = calculations::Time(DateSpanOf(w, F::startDate, F::endDate));
  WriteResults(w, {CountResult(r.exactDays), CountResult(r.approximateDays), std::nullopt, std::nullopt});
}

void TermDate(CalculationWindow& w) {
  using F = TermDateFields;
  const calculations::TermDateTerms t{w.Day(F::startDate), CountInput(w, F::days)};
  const calculations::TermDateResults r = calculations::TermDate(t);
  // One day in two formats; the std::nullopt entries leave the other two buttons as they are.
  WriteResults(w, {ShortDateResult(r.day), LongDateResult(r.day), std::nullopt, std::nullopt});
}

void DateSeries(CalculationWindow& w) {
  using F = DateSeriesFields;
  calculations::DateSeriesTerms t;
  t.startDay = w.Day(F::startDate);
  // The count may be negative. The row count bound below takes its absolute value, so -12 periods
  // bind 12 rows.
  t.periods = CountInput(w, F::periods);
  t.periodsPerYear = calculations::PeriodsPerYear{PeriodsInput(w, F::periodsPopup)};
  t.dateRule = w.Code(Choice::DateAdjustmentDateSeries);
  const calculations::DateSeriesResults r = calculations::DateSeries(t);
  // A row for each period, after the start's.
  w.BindSchedule(
      Calc::DateSeries,
      [t](const calculations::ScheduleStart&, calculations::ScheduleRun& run) {
        return calculations::DateSeriesSchedule(t, run);
      },
      std::abs(t.periods));
  // Button 1 is passed over, and the approximate days come before the exact ones, the reverse of
  // Time.
  WriteResults(w, {LongDateResult(r.endDay), std::nullopt, CountResult(r.approximateDays), CountResult(r.exactDays)});
}

void YearFraction(CalculationWindow& w) {
  using F = YearFractionFields;
  const calculations::DateSpan span = DateSpanOf(w, F::startDate, F::endDate);
  const calculations::YearFractionResults r = calculations::YearFraction(span);
  // The row count is a constant here, so it does not vary with the dates typed.
  w.BindSchedule(
      Calc::YearFraction,
      [span](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
        return calculations::YearFractionsSchedule(span);
      },
      calculations::kYearFractionsRows);
  WriteResults(w, {CountResult(r.leapDays), CountResult(r.leapYears), std::nullopt, std::nullopt});
}

void PeriodsDays(CalculationWindow& w) {
  using F = PeriodsDaysFields;
  const calculations::PeriodsDaysTerms t{DateSpanOf(w, F::startDate, F::endDate),
                                         calculations::PeriodsPerYear{PeriodsInput(w, F::periodsPopup)}};
  const calculations::ActuarialCount r = calculations::PeriodsDays(t);
  // The rows of the compounding pop-up, each with its code, as the schedule lists them.
  std::vector<calculations::CompoundingRow> rows;
  for (auto& [text, code] : w.PeriodsRows(F::periodsPopup))
    rows.emplace_back(std::move(text), calculations::PeriodsPerYear{code});
  // Taken before the job's capture moves the list away, since a moved-from vector cannot be relied
  // on to keep its size.
  const auto count = static_cast<std::int32_t>(rows.size());
  w.BindSchedule(
      Calc::PeriodsDays,
      [span = t.span, rows = std::move(rows)](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
        // The job gets the whole list of period lengths, so the chosen one, used for r alone, is
        // not captured.
        return calculations::PeriodsDaysSchedule(span, rows);
      },
      count);
  WriteResults(w, {ActuarialCountText(r, r.fullPeriods), ActuarialCountText(r, r.stubDays), "", ""});
}

// The holidays themselves are the schedule's: it lists those of the country chosen for the year,
// from the window's calendar (none before the window's first set-up: no holidays).
void BankHolidays(CalculationWindow& w) {
  const std::int32_t year = CountInput(w, BankHolidaysFields::year);
  calculations::HolidayList holidays = w.Holidays(year);
  // Read before the move into the job, as in PeriodsDays.
  const auto count = static_cast<std::int32_t>(holidays.days.size());
  w.BindSchedule(
      Calc::BankHolidays,
      [holidays = std::move(holidays)](const calculations::ScheduleStart&, calculations::ScheduleRun&) {
        return calculations::BankHolidaysSchedule(holidays);
      },
      count);
  // This text is written even when the list has no days. Being non-empty, it lets the tail enable
  // button 1, which the empty texts do not do for the others.
  WriteResults(w, {"", LocWindowMain::SeeDetails(), "", ""});
}

}  // namespace calculate
