#pragma once
// The schedule bodies, one per file of this folder, each writing the rows of the calculations
// that the driver's table gives it.
#include "mainwindow/details/schedulecontext.h"

namespace schedules {

// Installment loan (7): a start row with the loan amount, then one row per unit of the term
// (a year of payments, or one payment) with the payments, their interest and principal parts
// and the balance after the row's last payment.
void Amortization(ScheduleContext& s);

// Single payment (3): a start row with the amount, then per year (or period) the interest
// earned so far, the future value and the present value of the amount due then.
void SinglePayment(ScheduleContext& s);

// Periodic payments (4): per year (or payment) the payments of the row, the total paid and
// the future and present values of the payments so far, with a change by a percentage or by
// an amount from one payment to the next.
void PeriodicPayments(ScheduleContext& s);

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

// Credit cards (13): per payment period the payment (a percentage of the balance with an
// absolute minimum, or a fixed amount), its interest and principal parts and the balance; a
// debt that outlasts the maximum term closes with "∞" when it never falls below the initial
// debt, "?" otherwise.
void CreditCards(ScheduleContext& s);

// Savings goal (17): the first deposit at the start, then per period the deposit, the interest
// and the balance, the last deposit cut so that the balance lands on the goal; a goal not met
// within the maximum term closes with "?" and "> " and the goal.
void SavingsGoal(ScheduleContext& s);

// Periodic withdrawals (18): per period the withdrawal (level, or changing by a percentage or an
// amount), the interest earned, the net change and the balance; a balance that outlasts the
// maximum term closes with "∞" when it never changes or grows, "?" when it shrinks too slowly.
void PeriodicWithdrawals(ScheduleContext& s);

}  // namespace schedules
