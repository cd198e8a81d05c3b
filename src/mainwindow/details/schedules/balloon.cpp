#include "base/convert.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "texts/locwindowmaindetails.h"

namespace schedules {

// The level payments leave the balloon owed after the last of them, which absorbs what their
// arithmetic leaves over; the balloon is paid in a closing row dated with the last payment.
void Balloon(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  cv.DetailPayment = cv.Payment;
  cv.DetailPrincipal = cv.InputInitialAmount;
  WriteLoanRows(s, n + 2, cv.DetailPrincipal, {StartLevelPaymentRow, PayInterestOnBalanceToBalloon, WriteLevelPaymentRow});

  const std::int32_t row = n + 2;
  WriteFirstColumn(s, row, PeriodDate(s, platform::CInt32(n * cv.PeriodFactor)), LocWindowMainDetails::Balloon());
  WriteRepaymentCells(s, row, cv.InputResidual);
  EndLoanRows(s);
}

}  // namespace schedules
