#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kWithdrawal = 2;
constexpr std::int32_t kBalance = 3;
constexpr std::int32_t kInterest = 4;
constexpr std::int32_t kEndBalance = 5;
constexpr std::int32_t kDiscrete = 2;
}  // namespace

// Each withdrawal takes the balance divided by the withdrawals still to come, so the last one
// takes everything; what stays earns one period's interest, always compounded discretely.
void FractionalWithdrawals(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = platform::CInt32(cv.DetailPeriods * cv.PeriodFactor);
  const std::int32_t decimals = cv.Precision;
  const double growth = MCalcsFinancial::factorSinglePaymentFutureValue(cv.PeriodicRate, 1, kDiscrete) - 1;

  s.table.SetRowCount(n);
  s.progress.reset(n);
  double balance = cv.InputPayment;
  for (std::int32_t i = 1; i <= n; ++i) {
    s.progress.increment(i);
    const double withdrawal = balance / (n - i + 1);
    const double left = balance - withdrawal;
    const double interest = left * growth;
    balance = left + interest;
    WritePaymentPeriodColumn(s, i, i - 1);
    WriteValue(s, i, kWithdrawal, -withdrawal, decimals);
    WriteValue(s, i, kBalance, left, decimals);
    WriteValue(s, i, kInterest, interest, decimals);
    WriteValue(s, i, kEndBalance, balance, decimals);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
