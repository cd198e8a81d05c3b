#include "controls/custom/otprogressbar.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kPrincipal = 4;
constexpr std::int32_t kBalance = 5;
}  // namespace

// The payment is the same in every period, the last one included: what the arithmetic leaves
// over after the last payment shows as 0 when it is below 1e-7 (a remainder of -1e-10 never
// shows as "-0.00"), and as it is otherwise.
void Amortization(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const double paymentsPerRow = cv.PeriodFactor;
  const double rate = cv.PeriodicRate;
  const std::int32_t decimals = cv.Precision;

  s.seam.DetailSetup(n + 1);
  s.progress.reset(n);
  cv.DetailPayment = cv.Payment;
  cv.DetailPrincipal = cv.InputLoanAmount;
  WritePeriodColumn(s, 1, 0);
  WriteValue(s, 1, kBalance, cv.DetailPrincipal, decimals);

  for (std::int32_t row = 2; row <= n + 1; ++row) {
    s.progress.increment(row);
    cv.DetailPaid = 0;
    cv.DetailTotalInterest = 0;
    for (std::int32_t j = 1; j <= paymentsPerRow; ++j) {
      cv.DetailInterest = cv.DetailPrincipal * rate;
      cv.DetailPrincipal = cv.DetailPrincipal + cv.DetailInterest - cv.DetailPayment;
      cv.DetailPaid += cv.DetailPayment;
      cv.DetailTotalInterest += cv.DetailInterest;
    }
    cv.DetailBalance = cv.DetailPaid - cv.DetailTotalInterest;
    WritePeriodColumn(s, row, row - 1);
    WriteValue(s, row, kPayments, cv.DetailPaid, decimals);
    WriteValue(s, row, kInterest, cv.DetailTotalInterest, decimals);
    WriteValue(s, row, kPrincipal, cv.DetailBalance, decimals);
    WriteValue(s, row, kBalance, cv.DetailPrincipal, decimals);
  }
  if (cv.DetailPrincipal < kZeroBalance) WriteValue(s, n + 1, kBalance, 0, decimals);

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
