#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFund = 4;
constexpr std::int32_t kLoanLeft = 5;

// What `deposits` level deposits have grown to. A fund that earns nothing holds their sum: the
// limit of the uniform-series factor ((1 + i)^n - 1) / i as i goes to 0, where the factor itself
// divides 0 by 0.
double FundAfter(const CXCalcValues& cv, double deposit, std::int32_t deposits) {
  if (cv.PeriodicRate == 0) return deposit * deposits;
  return deposit * MCalcsFinancial::factorUniformSeriesFutureValue(cv.PeriodicRate, deposits, cv.CompoundingType);
}
}  // namespace

// Every row is computed from its index: the whole payments so far and the fund their deposits
// have grown to.
void SinkingFundLoan(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t decimals = cv.Precision;
  const double deposit = cv.DetailPayment;
  const double perRow = cv.Payment;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  WriteValue(s, 1, kLoanLeft, cv.InputLoanAmount, decimals);

  for (std::int32_t i = 1; i <= n; ++i) {
    s.progress.increment(i);
    const std::int32_t deposits = platform::CInt32(i * cv.PeriodFactor);
    double rowPayments = perRow * cv.PeriodFactor;
    cv.DetailPaid = perRow * i * cv.PeriodFactor;
    cv.DetailBalance = FundAfter(cv, deposit, deposits);
    // The last deposit absorbs what the arithmetic leaves over: the fund repays the loan exactly
    // and the balance closes at 0.
    if (i == n) {
      const double residue = cv.InputLoanAmount - cv.DetailBalance;
      rowPayments += residue;
      cv.DetailPaid += residue;
      cv.DetailBalance = cv.InputLoanAmount;
    }
    WritePeriodColumn(s, i + 1, i);
    WriteValue(s, i + 1, kPayments, rowPayments, decimals);
    WriteValue(s, i + 1, kTotalPaid, cv.DetailPaid, decimals);
    WriteValue(s, i + 1, kFund, cv.DetailBalance, decimals);
    WriteValue(s, i + 1, kLoanLeft, cv.InputLoanAmount - cv.DetailBalance, decimals);
  }

  ShowChosenColumn(s);
  s.progress.done();
}

}  // namespace schedules
