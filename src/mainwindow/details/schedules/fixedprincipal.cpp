#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
void StartRow(CXCalcValues& cv) {
  cv.DetailPaid = 0;
  cv.DetailTotalInterest = 0;
  cv.DetailTotalPrincipal = 0;
}

// The same principal part every time, the last one taking the balance the others leave; the
// interest on the balance before the payment comes on top.
void Pay(CXCalcValues& cv, std::int32_t, bool last) {
  cv.DetailInterest = cv.DetailBalance * cv.PeriodicRate;
  if (last) cv.PrincipalPmt = cv.DetailBalance;
  cv.DetailPayment = cv.DetailInterest + cv.PrincipalPmt;
  cv.DetailBalance = cv.DetailBalance - cv.PrincipalPmt;
  cv.DetailPaid += cv.DetailPayment;
  cv.DetailTotalInterest += cv.DetailInterest;
  cv.DetailTotalPrincipal += cv.PrincipalPmt;
}

void WriteRow(ScheduleContext& s, std::int32_t row) {
  const CXCalcValues& cv = s.cv;
  WriteValue(s, row, kLoanPayments, cv.DetailPaid, cv.Precision);
  WriteValue(s, row, kLoanInterest, cv.DetailTotalInterest, cv.Precision);
  WriteValue(s, row, kLoanPrincipal, cv.DetailTotalPrincipal, cv.Precision);
  WriteValue(s, row, kLoanBalance, cv.DetailBalance, cv.Precision);
}
}  // namespace

void FixedPrincipalLoan(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  cv.DetailBalance = cv.InputLoanAmount;
  WriteLoanRows(s, cv.DetailPeriods + 1, cv.DetailBalance, {StartRow, Pay, WriteRow});
  ZeroSmallBalance(s, cv.DetailPeriods + 1, cv.DetailBalance);
  EndLoanRows(s);
}

}  // namespace schedules
