#pragma once
// The schedule bodies, one per file of this folder, each writing the rows of the calculations
// that the driver's table gives it.
#include "mainwindow/details/schedulecontext.h"

namespace schedules {

// Installment loan (7): a start row with the loan amount, then one row per unit of the term
// (a year of payments, or one payment) with the payments, their interest and principal parts
// and the balance after the row's last payment.
void Amortization(ScheduleContext& s);

}  // namespace schedules
