#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFourth = 4;
constexpr std::int32_t kFifth = 5;

// What `deposits` level deposits have grown to. A fund that earns nothing holds their sum: the
// limit of the uniform-series factor ((1 + i)^n - 1) / i as i goes to 0, where the factor itself
// divides 0 by 0.
double FundAfter(const CXCalcValues& cv, double deposit, std::int32_t deposits) {
  if (cv.PeriodicRate == 0) return deposit * deposits;
  return deposit * MCalcsFinancial::factorUniformSeriesFutureValue(cv.PeriodicRate, deposits, cv.CompoundingType);
}

}  // namespace

// Every row is computed from its index: the deposits so far and the fund they have grown to.
void SinkingFund(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t decimals = cv.Precision;
  const double deposit = cv.Payment;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);

  for (std::int32_t i = 1; i <= n; ++i) {
    s.progress.increment(i);
    const std::int32_t deposits = platform::CInt32(i * cv.PeriodFactor);
    const double rowPayments = deposit * cv.PeriodFactor;
    cv.DetailPaid = deposit * i * cv.PeriodFactor;
    cv.DetailBalance = FundAfter(cv, deposit, deposits);
    WritePeriodColumn(s, i + 1, i);
    WriteValue(s, i + 1, kPayments, rowPayments, decimals);
    WriteValue(s, i + 1, kTotalPaid, cv.DetailPaid, decimals);
    cv.DetailInterest = cv.DetailBalance - cv.DetailPaid;
    WriteValue(s, i + 1, kFourth, cv.DetailInterest, decimals);
    WriteValue(s, i + 1, kFifth, cv.DetailBalance, decimals);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
