#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
// Successive payment k prepays the interest of the period after it; the last one carries none
// and clears the balance, absorbing what the arithmetic leaves over.
void Pay(CXCalcValues& cv, std::int32_t k, bool last) {
  const std::int32_t payments = platform::CInt32(cv.Periods * cv.PeriodFactor);
  cv.DetailInterest = cv.Payment * MCalcsFinancial::factorPrepaidSuccessiveInterest(cv.PeriodicRate, payments, k);
  if (last) AbsorbResidue(cv, 0);
  cv.DetailPrincipal = last ? 0 : (cv.DetailPrincipal + cv.DetailInterest) - cv.DetailPayment;
  cv.DetailPaid += cv.DetailPayment;
  cv.DetailTotalInterest += cv.DetailInterest;
}
}  // namespace

// The start row shows the first payment, all interest, as payment and as interest. The last
// row's interest cell stays empty, also when its row gathers payments that carried interest.
void PrepaidInterestLoan(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  cv.DetailPayment = cv.PrepaidSuccesivePayments;
  cv.DetailPrincipal = cv.InputLoanAmount;
  WriteLoanRows(s, n + 1, cv.DetailPrincipal, {StartLevelPaymentRow, Pay, WriteLevelPaymentRow});
  WriteValue(s, 1, kLoanPayments, cv.PrepaidFirstPayment, cv.Precision);
  WriteValue(s, 1, kLoanInterest, cv.PrepaidFirstPayment, cv.Precision);
  s.table.SetCell(n + 1, kLoanInterest, "");
  ZeroSmallBalance(s, n + 1, cv.DetailPrincipal);
  EndLoanRows(s);
}

}  // namespace schedules
