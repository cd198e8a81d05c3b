#include "base/convert.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
// Every payment is interest; the balance stays the loan amount.
void Pay(CXCalcValues& cv, std::int32_t, bool) {
  cv.DetailInterest = cv.Payment;
  cv.DetailPaid += cv.DetailPayment;
  cv.DetailTotalInterest += cv.DetailInterest;
}
}  // namespace

// The loan amount is repaid in a closing row with the date and number of the last payment row.
void InterestOnlyLoan(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  cv.DetailPayment = cv.Payment;
  cv.DetailPrincipal = cv.InputLoanAmount;
  WriteLoanRows(s, n + 2, cv.DetailPrincipal, {StartLevelPaymentRow, Pay, WriteLevelPaymentRow});
  ZeroSmallBalance(s, n + 1, cv.DetailPrincipal);

  const std::int32_t row = n + 2;
  WritePeriodColumn(s, row, n);
  WriteRepaymentCells(s, row, cv.InputLoanAmount);
  EndLoanRows(s);
}

}  // namespace schedules
