#pragma once
// The schedule bodies, one per file of this folder, each writing the rows of the calculations
// that the driver's table gives it.
#include "mainwindow/details/schedulecontext.h"

namespace schedules {

// Installment loan (7): a start row with the loan amount, then one row per unit of the term
// (a year of payments, or one payment) with the payments, their interest and principal parts
// and the balance after the row's last payment.
void Amortization(ScheduleContext& s);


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
