#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
// Interest on the balance before the payment; the rest of the payment repays principal.
void Pay(CXCalcValues& cv, std::int32_t, bool) {
  cv.DetailInterest = cv.DetailPrincipal * cv.PeriodicRate;
  cv.DetailPrincipal = cv.DetailPrincipal + cv.DetailInterest - cv.DetailPayment;
  cv.DetailPaid += cv.DetailPayment;
  cv.DetailTotalInterest += cv.DetailInterest;
}
}  // namespace

// The payment is the same in every period, the last one included: what the arithmetic leaves
// over after the last payment shows as 0 when it is below 1e-7 (a remainder of -1e-10 never
// shows as "-0.00"), and as it is otherwise.
void Amortization(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  cv.DetailPayment = cv.Payment;
  cv.DetailPrincipal = cv.InputLoanAmount;
  WriteLoanRows(s, cv.DetailPeriods + 1, cv.DetailPrincipal, {StartLevelPaymentRow, Pay, WriteLevelPaymentRow});
  ZeroSmallBalance(s, cv.DetailPeriods + 1, cv.DetailPrincipal);
  EndLoanRows(s);
}

}  // namespace schedules
