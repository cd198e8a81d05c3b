#include "controls/convert.h"
#include "controls/custom/otprogressbar.h"
#include "engine/calcsfinancial.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"

namespace schedules {

namespace {
constexpr std::int32_t kPayments = 2;
constexpr std::int32_t kTotalPaid = 3;
constexpr std::int32_t kFourth = 4;
constexpr std::int32_t kFifth = 5;

enum class Fund { Target, Loan };

// Every row is computed from its index: the deposits so far and the fund they have grown to.
// At a fund rate of 0 the fund divides 0 by 0 and its cells show what the formatter gives.
void WriteFund(ScheduleContext& s, Fund kind) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t decimals = cv.Precision;
  const double deposit = cv.DetailPayment;
  const double perRow = kind == Fund::Target ? deposit : cv.Payment;

  s.seam.DetailSetup(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  if (kind == Fund::Loan) WriteValue(s, 1, kFifth, cv.InputLoanAmount, decimals);

  for (std::int32_t i = 1; i <= n; ++i) {
    s.progress.increment(i);
    const std::int32_t deposits = platform::CInt32(i * cv.PeriodFactor);
    cv.DetailPaid = perRow * i * cv.PeriodFactor;
    cv.DetailBalance = deposit * MCalcsFinancial::factorUniformSeriesFutureValue(cv.PeriodicRate, deposits, cv.CompoundingType);
    WritePeriodColumn(s, i + 1, i);
    WriteValue(s, i + 1, kPayments, perRow * cv.PeriodFactor, decimals);
    WriteValue(s, i + 1, kTotalPaid, cv.DetailPaid, decimals);
    if (kind == Fund::Target) {
      cv.DetailInterest = cv.DetailBalance - cv.DetailPaid;
      WriteValue(s, i + 1, kFourth, cv.DetailInterest, decimals);
      WriteValue(s, i + 1, kFifth, cv.DetailBalance, decimals);
    } else {
      WriteValue(s, i + 1, kFourth, cv.DetailBalance, decimals);
      WriteValue(s, i + 1, kFifth, cv.InputLoanAmount - cv.DetailBalance, decimals);
    }
  }
  if (kind == Fund::Loan && cv.InputLoanAmount - cv.DetailBalance < kZeroBalance)
    WriteValue(s, n + 1, kFifth, 0, decimals);

  ShowChosenColumn(s);
  s.progress.done();
}
}  // namespace

void SinkingFund(ScheduleContext& s) {
  s.cv.DetailPayment = s.cv.Payment;
  WriteFund(s, Fund::Target);
}

void SinkingFundLoan(ScheduleContext& s) { WriteFund(s, Fund::Loan); }

}  // namespace schedules
