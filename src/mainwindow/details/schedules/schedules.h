#pragma once
// The schedule bodies, one per file of this folder, each writing the rows of the calculations
// that the driver's table gives it.
#include "mainwindow/details/schedulecontext.h"

namespace schedules {

// Effective rates (1): the effective annual rate of the nominal rate for eleven compounding
// frequencies, from once a year to continuous.
void EffectiveRates(ScheduleContext& s);

// Actuarial and simple interest between dates (11, 12): one row with the two dates, the whole
// periods and odd days of the results, the rate and the interest.
void InterestDates(ScheduleContext& s);

// Black-Scholes option pricing (48): the Greeks of the call and the put.
void OptionGreeks(ScheduleContext& s);

// Compound interest factors (32): the factors of the chosen group for 1 to n periods.
void FactorTable(ScheduleContext& s);

// Compound interest between dates (10): one row for a fixed rate; for the variable-rate table
// one row per table period that the interval touches, with its days, rate and interest.
void CompoundInterestDates(ScheduleContext& s);

// Date series (29): the dates stepped from the start date, forward or backward, with the days
// between consecutive dates counted four ways.
void DateSeries(ScheduleContext& s);

// Year fraction (30): the year fraction between the two dates under every day count and the
// actuarial count of every frequency, in six captioned groups.
void YearFractions(ScheduleContext& s);

// Periods and days (46): for every row of the compounding pop-up, the whole periods and the
// odd days between the two dates.
void PeriodsDays(ScheduleContext& s);

// Bank holidays (47): the holidays of the chosen country and year that fall on weekdays.
void BankHolidays(ScheduleContext& s);

// Classic and MACRS depreciation (28, 33): per year the percentage, the depreciation, the
// accumulated depreciation and the book value, copied from the depreciation object.
void DepreciationClassic(ScheduleContext& s);
void DepreciationMACRS(ScheduleContext& s);

// Bond book value (25): per coupon period the coupon, the interest at the required yield, the
// adjustment and the book value.
void BondBookValue(ScheduleContext& s);

// Bond duration (53): per remaining cash flow its time, amount, present value, weight and time
// times weight, with a totals row holding the duration.
void BondDuration(ScheduleContext& s);

// Single payment (3): a start row with the amount, then per year (or period) the interest
// earned so far, the future value and the present value of the amount due then.
void SinglePayment(ScheduleContext& s);

// Periodic payments (4): per year (or payment) the payments of the row, the total paid and
// the future and present values of the payments so far, with a change by a percentage or by
// an amount from one payment to the next.
void PeriodicPayments(ScheduleContext& s);

// Sinking fund (8): per year (or period) the deposits, their total, the interest so far and
// the fund.
void SinkingFund(ScheduleContext& s);

// Fractional withdrawals (57): every withdrawal takes the balance divided by the withdrawals
// still to come; no start row.
void FractionalWithdrawals(ScheduleContext& s);

// Annuity (5): one row per payment period, the first payment at the start (d = 0), at the end
// of the first period (d = 1) or of period d; zeros while waiting for the first payment.
void Annuity(ScheduleContext& s);

// Investments (45): one row per payment period with what is invested, the total invested, the
// interest so far and the value reached, the investments made at the start or at the end of
// each period.
void Investments(ScheduleContext& s);

// Schedules without a fixed end: when the count passed the maximum term they show the periods
// up to it, an ellipsis row ("..." in every cell) and a closing row that tells what lies
// beyond.

// Perpetuity (6): a row of zeros per deferred period, then 50 rows of payments with the total
// paid and the future and present values so far, an ellipsis row and the limits ("∞" where a
// column grows without bound).
void Perpetuity(ScheduleContext& s);

// Savings goal (17): the first deposit at the start, then per period the deposit, the interest
// and the balance, the last deposit cut so that the balance lands on the goal; a goal not met
// within the maximum term closes with "?" and "> " and the goal.
void SavingsGoal(ScheduleContext& s);

// Periodic withdrawals (18): per period the withdrawal (level, or changing by a percentage or an
// amount), the interest earned, the net change and the balance; a balance that outlasts the
// maximum term closes with "∞" when it never changes or grows, "?" when it shrinks too slowly.
void PeriodicWithdrawals(ScheduleContext& s);

}  // namespace schedules
