#include <algorithm>

#include "dates/datestepping.h"
#include "dates/datetexts.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"
#include "texts/locwindowmaindetails.h"

namespace schedules {

namespace {
// Column 1 of a month row: the lease steps by cv.PaymentPeriods (12), not by the payment
// pop-up's choice.
void WriteMonthColumn(ScheduleContext& s, std::int32_t row, std::int32_t month, const std::string& period) {
  const std::int32_t day = MDates::AdjustDate(s.startDay, s.cv.PaymentPeriods, month, s.values.DateAdjustmentDetails);
  WriteFirstColumn(s, row, MDates::DaynumberToDateString(day), period);
}
}  // namespace

// Months 1 to n - a carry a payment; the advance payments made at signing cover the last a
// months, in which the balance only grows by its interest; the residual row pays what is left.
// Advance payments that cover the whole term leave no payment month: the advance months are
// then months 1 to n, and there is no last payment to absorb the balance.
void EquipmentLease(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t advance = cv.InputAdvancePayments;
  const std::int32_t paymentMonths = std::max(0, n - advance);
  const std::int32_t decimals = cv.Precision;
  const double rate = cv.PeriodicRate;

  s.table.SetRowCount(n + 2);
  s.progress.reset(n);
  cv.DetailPayment = cv.Payment;
  cv.DetailBalance = cv.InitialAmount - cv.Payment * advance;
  cv.DetailPaid = cv.Payment * advance;
  WriteMonthColumn(s, 1, 0, "0");
  WriteValue(s, 1, kLoanPayments, cv.DetailPaid, decimals);
  WriteValue(s, 1, kLoanBalance, cv.DetailBalance, decimals);

  for (std::int32_t month = 1; month <= paymentMonths; ++month) {
    s.progress.increment(month + 1);
    cv.DetailInterest = cv.DetailBalance * rate;
    cv.DetailPrincipal = cv.DetailPayment - cv.DetailInterest;
    cv.DetailBalance -= cv.DetailPrincipal;
    WriteMonthColumn(s, month + 1, month, PeriodText(month));
    WriteValue(s, month + 1, kLoanPayments, cv.DetailPayment, decimals);
    WriteValue(s, month + 1, kLoanInterest, cv.DetailInterest, decimals);
    WriteValue(s, month + 1, kLoanPrincipal, cv.DetailPrincipal, decimals);
    WriteValue(s, month + 1, kLoanBalance, cv.DetailBalance, decimals);
  }
  // Without a residual the last payment takes what is left.
  if (cv.InputResidual == 0 && paymentMonths >= 1) {
    cv.DetailPayment += cv.DetailBalance;
    cv.DetailPrincipal = cv.DetailPayment - cv.DetailInterest;
    cv.DetailBalance = 0;
    const std::int32_t row = paymentMonths + 1;
    WriteValue(s, row, kLoanPayments, cv.DetailPayment, decimals);
    WriteValue(s, row, kLoanPrincipal, cv.DetailPrincipal, decimals);
    WriteValue(s, row, kLoanBalance, cv.DetailBalance, decimals);
  }
  for (std::int32_t month = paymentMonths + 1; month <= n; ++month) {
    WriteMonthColumn(s, month + 1, month, PeriodText(month));
    cv.DetailInterest = cv.DetailBalance * rate;
    cv.DetailBalance += cv.DetailInterest;
    WriteValue(s, month + 1, kLoanBalance, cv.DetailBalance, decimals);
  }

  const std::int32_t row = n + 2;
  WriteMonthColumn(s, row, n, LocWindowMainDetails::Residual());
  WriteRepaymentCells(s, row, cv.DetailBalance);

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
