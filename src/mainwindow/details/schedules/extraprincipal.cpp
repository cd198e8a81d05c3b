#include <algorithm>
#include <string>

#include "formatting/numberformatting.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/loanrows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
// Stands before the payment of a period that includes an extra principal payment.
constexpr const char* kExtraMarker = "+ ";
}  // namespace

// One row per payment period, also for a term in years. The dispatcher counted the periods
// until the balance is repaid with this same recurrence; the loop runs all of them whatever the
// balance, and the last period's payment clears what is left, absorbing what the arithmetic of
// the level payment leaves over, so the balance closes at 0.
void ExtraPrincipalPaymentsLoan(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t decimals = cv.Precision;
  const double payment = cv.Payment;
  const double extra = cv.InputExtraPmt;
  const std::int32_t interval = cv.ExtraPPYMod;

  s.table.SetRowCount(cv.DetailPeriods + 1);
  s.progress.reset(cv.DetailPeriods);
  WritePaymentPeriodColumn(s, 1, 0);
  WriteValue(s, 1, kLoanBalance, cv.InputLoanAmount, decimals);
  cv.DetailInterest = 0;
  cv.DetailPaid = 0;
  cv.DetailBalance = cv.InputLoanAmount;

  for (std::int32_t k = 1; k <= cv.DetailPeriods; ++k) {
    cv.DetailInterest = cv.PeriodicRate * cv.DetailBalance;
    if (payment < cv.DetailBalance + cv.DetailInterest) {
      cv.DetailPaid = payment - cv.DetailInterest;
    } else {
      cv.DetailMinimumPmt = cv.DetailBalance + cv.DetailInterest;
      cv.DetailPaid = cv.DetailBalance;
    }
    std::string marker;
    const double left = cv.DetailBalance - cv.DetailPaid;
    if (interval != 0 && k % interval == 0 && left > 0 && extra > 0) {
      marker = kExtraMarker;
      cv.DetailPaid = extra < left ? cv.DetailPaid + extra : cv.DetailBalance;
    }
    if (k == cv.DetailPeriods) cv.DetailPaid = cv.DetailBalance;
    cv.DetailBalance = cv.DetailPaid == cv.DetailBalance ? 0 : cv.DetailBalance - cv.DetailPaid;
    s.progress.increment(k + 1);

    const std::int32_t row = k + 1;
    WritePaymentPeriodColumn(s, row, k);
    s.table.SetCell(row, kLoanPayments, marker + MNumberFormatting::FormatDoubleWP(cv.DetailPaid + cv.DetailInterest, decimals));
    WriteValue(s, row, kLoanInterest, cv.DetailInterest, decimals);
    WriteValue(s, row, kLoanPrincipal, cv.DetailPaid, decimals);
    WriteValue(s, row, kLoanBalance, cv.DetailBalance, decimals);
  }
  ZeroSmallBalance(s, cv.DetailPeriods + 1, cv.DetailBalance);
  EndLoanRows(s);
}

}  // namespace schedules
