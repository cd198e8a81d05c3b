#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kInvested = 2;
constexpr std::int32_t kTotalInvested = 3;
constexpr std::int32_t kTotalInterest = 4;
constexpr std::int32_t kValue = 5;
constexpr std::int32_t kAtStart = 0;  // cv.InputDefermentPeriods: 0 start, 1 end of each period
constexpr std::int32_t kAtEnd = 1;

void WriteAmounts(ScheduleContext& s, std::int32_t row, double invested) {
  const CXCalcValues& cv = s.cv;
  WriteValue(s, row, kInvested, invested, cv.Precision);
  WriteValue(s, row, kTotalInvested, cv.DetailPaid, cv.Precision);
  WriteValue(s, row, kTotalInterest, cv.DetailFutureValue - cv.DetailPaid, cv.Precision);
  WriteValue(s, row, kValue, cv.DetailFutureValue, cv.Precision);
}
}  // namespace

// Row k is the moment k - 1 payment periods after the start, right after the investment made
// then. Investments at the start of each period add a last row at the end of the last period.
void Investments(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const double periods = cv.DetailPeriods * cv.PeriodFactor;
  const std::int32_t timing = cv.InputDefermentPeriods;
  const double balance = cv.InputBalance;
  const double rate = cv.PeriodicRate;
  const std::int32_t type = cv.CompoundingType;
  const std::int32_t rows = platform::CInt32(periods + 1);

  s.table.SetRowCount(rows);
  s.progress.reset(platform::CInt32(periods + timing));
  WritePaymentPeriodColumn(s, 1, 0);
  // Also what a term without investments ends with, rather than the values of an earlier run.
  cv.DetailPaid = balance;
  cv.DetailFutureValue = balance;
  if (timing == kAtEnd) WriteAmounts(s, 1, balance);
  for (std::int32_t k = timing + 1; k <= periods + timing; ++k) {
    s.progress.increment(k);
    const std::int32_t made = k - timing;
    cv.DetailFutureValue = cv.Payment * MCalcsFinancial::factorAnnuityFutureValue(rate, made, timing, type) +
                           balance * MCalcsFinancial::factorSinglePaymentFutureValue(rate, k - 1, type);
    cv.DetailPaid = cv.Payment * made + balance;
    WritePaymentPeriodColumn(s, k, k - 1);
    WriteAmounts(s, k, k == 1 ? cv.InputPayment + balance : cv.InputPayment);
  }
  if (timing == kAtStart) {
    cv.DetailFutureValue *= MCalcsFinancial::factorSinglePaymentFutureValue(rate, 1, type);
    WritePaymentPeriodColumn(s, rows, rows - 1);
    WriteAmounts(s, rows, 0);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
