#pragma once
// The schedule bodies, one per file of this folder, each writing the rows of the calculations
// that the driver's table gives it.
#include "mainwindow/details/schedulecontext.h"

namespace schedules {

// Installment loan (7): a start row with the loan amount, then one row per unit of the term
// (a year of payments, or one payment) with the payments, their interest and principal parts
// and the balance after the row's last payment.
void Amortization(ScheduleContext& s);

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

// Rule of 78 loan (31): level payments whose interest parts are the total interest spread by
// the rule of 78.
void RuleOf78(ScheduleContext& s);

// Balloon payment loan (16): level payments leaving the balloon owed, paid in a closing row.
void Balloon(ScheduleContext& s);

// Interest-only loan (42): every payment is interest; the loan is repaid in a closing row.
void InterestOnlyLoan(ScheduleContext& s);

// Fixed-principal loan (43): the same principal part in every payment plus the interest on the
// balance, so payments fall.
void FixedPrincipalLoan(ScheduleContext& s);

// Prepaid-interest loan (41): the first payment, all interest, at the start; then level
// payments each prepaying the next period's interest.
void PrepaidInterestLoan(ScheduleContext& s);

// Extra-principal-payments loan (49): one row per payment period; a period that includes an
// extra principal payment shows "+ " before its payment.
void ExtraPrincipalPaymentsLoan(ScheduleContext& s);

// Sinking fund loan (44): per year (or period) the whole payments (deposit and interest on the
// loan), their total, the fund and the loan net of the fund.
void SinkingFundLoan(ScheduleContext& s);

// Equipment lease (21): month by month, the advance payments at signing, the months with a
// payment, the months the advance payments cover, and the residual.
void EquipmentLease(ScheduleContext& s);

// Schedules without a fixed end: when the count passed the maximum term they show the periods
// up to it, an ellipsis row ("..." in every cell) and a closing row that tells what lies
// beyond.

// Credit cards (13): per payment period the payment (a percentage of the balance with an
// absolute minimum, or a fixed amount), its interest and principal parts and the balance; a
// debt that outlasts the maximum term closes with "∞" when it never falls below the initial
// debt, "?" otherwise.
void CreditCards(ScheduleContext& s);

}  // namespace schedules
