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

enum class Fund { Target, Loan };

// What `deposits` level deposits have grown to. A fund that earns nothing holds their sum: the
// limit of the uniform-series factor ((1 + i)^n - 1) / i as i goes to 0, where the factor itself
// divides 0 by 0.
double FundAfter(const CXCalcValues& cv, double deposit, std::int32_t deposits) {
  if (cv.PeriodicRate == 0) return deposit * deposits;
  return deposit * MCalcsFinancial::factorUniformSeriesFutureValue(cv.PeriodicRate, deposits, cv.CompoundingType);
}

// Every row is computed from its index: the deposits so far and the fund they have grown to.
void WriteFund(ScheduleContext& s, Fund kind) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const std::int32_t decimals = cv.Precision;
  const double deposit = cv.DetailPayment;
  const double perRow = kind == Fund::Target ? deposit : cv.Payment;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  if (kind == Fund::Loan) WriteValue(s, 1, kFifth, cv.InputLoanAmount, decimals);

  for (std::int32_t i = 1; i <= n; ++i) {
    s.progress.increment(i);
    const std::int32_t deposits = platform::CInt32(i * cv.PeriodFactor);
    double rowPayments = perRow * cv.PeriodFactor;
    cv.DetailPaid = perRow * i * cv.PeriodFactor;
    cv.DetailBalance = FundAfter(cv, deposit, deposits);
    // The loan's last deposit absorbs what the arithmetic leaves over: the fund repays the loan
    // exactly and the balance closes at 0.
    if (kind == Fund::Loan && i == n) {
      const double residue = cv.InputLoanAmount - cv.DetailBalance;
      rowPayments += residue;
      cv.DetailPaid += residue;
      cv.DetailBalance = cv.InputLoanAmount;
    }
    WritePeriodColumn(s, i + 1, i);
    WriteValue(s, i + 1, kPayments, rowPayments, decimals);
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
