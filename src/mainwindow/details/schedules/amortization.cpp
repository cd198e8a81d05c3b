#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

// The payment is the same in every period but the last, which clears the balance: it differs
// from the others by what the arithmetic of the level payment leaves over, so the schedule
// closes at 0.
void Amortization(ScheduleContext& s) { WriteLevelPaymentLoan(s, PayInterestOnBalance); }

}  // namespace schedules
