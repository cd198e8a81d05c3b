#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

// The payment is the same in every period, the last one included: what the arithmetic leaves
// over after the last payment shows as 0 when it is below 1e-7 (a remainder of -1e-10 never
// shows as "-0.00"), and as it is otherwise.
void Amortization(ScheduleContext& s) { WriteLevelPaymentLoan(s, PayInterestOnBalance); }

}  // namespace schedules
