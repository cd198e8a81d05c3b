#pragma once
// The Dates group: days between two dates, a date some days away, the end of a series of
// periods, the leap days and leap years of a span, whole periods and stub days, and the bank
// holidays of a year.
class CalculationWindow;

namespace calculate {

// Two dates, in either order: the exact days and the days on 30-day months between them.
void Time(CalculationWindow& w);
// A date and a number of days (negative: back): the date that many days away, short and long.
void TermDate(CalculationWindow& w);
// A start date, a number of periods and their length: the long date of the end of the series,
// moved by the date rule of the series, and the approximate and exact days to it.
void DateSeries(CalculationWindow& w);
// Two dates: the 29 Februaries and the whole leap years between them; the year fractions are
// the schedule's.
void YearFraction(CalculationWindow& w);
// Two dates and a period length: the whole periods and the stub days of the actuarial count.
void PeriodsDays(CalculationWindow& w);
// A year: the holidays are listed in the details.
void BankHolidays(CalculationWindow& w);

}  // namespace calculate
