#include "finance/calcsfinancial.h"
#include "formatting/standardstrings.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/details/schedulerows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "prefs/cxdocvalues.h"

namespace schedules {

namespace {
constexpr std::int32_t kWithdrawal = 2;
constexpr std::int32_t kInterest = 3;
constexpr std::int32_t kTotal = 4;
constexpr std::int32_t kBalance = 5;

// The withdrawal due in period k: level, or changed from the first by a percentage or an
// amount per withdrawal.
double WithdrawalDue(const ScheduleContext& s, std::int32_t k) {
  const CXCalcValues& cv = s.cv;
  switch (s.values.GradientType) {
    case 1: return MCalcsFinancial::nthPaymentGeometricProgression(cv.InputPayment, cv.InputGradient / 100, k);
    case 2: return MCalcsFinancial::nthPaymentLinearGradient(cv.InputPayment, cv.InputGradient, k);
    default: return cv.InputPayment;
  }
}

void WritePeriodValues(ScheduleContext& s, std::int32_t row, std::int32_t decimals) {
  const CXCalcValues& cv = s.cv;
  WriteValue(s, row, kWithdrawal, -cv.DetailPaid, decimals);
  WriteValue(s, row, kInterest, cv.DetailInterest, decimals);
  WriteValue(s, row, kTotal, cv.DetailInterest - cv.DetailPaid, decimals);
  WriteValue(s, row, kBalance, cv.DetailBalance, decimals);
}
}  // namespace

// The withdrawals follow the dispatcher's own order of operations, so the schedule ends where
// its count ended: the last, partial withdrawal takes the balance with its interest and leaves
// exactly 0.
void PeriodicWithdrawals(ScheduleContext& s) {
  CXCalcValues& cv = s.cv;
  const std::int32_t n = cv.DetailPeriods;
  const double rate = cv.PeriodicRate;
  const double start = cv.InputPresentValue;
  const std::int32_t decimals = cv.Precision;

  s.table.SetRowCount(n + 1);
  s.progress.reset(n);
  WritePeriodColumn(s, 1, 0);
  WriteValue(s, 1, kBalance, start, decimals);
  cv.DetailBalance = start;

  for (std::int32_t k = 1; k <= n; ++k) {
    cv.DetailInterest = rate * cv.DetailBalance;
    cv.DetailPayment = WithdrawalDue(s, k);
    cv.DetailPaid = cv.DetailBalance + cv.DetailInterest < cv.DetailPayment ? cv.DetailBalance + cv.DetailInterest
                                                                            : cv.DetailPayment;
    cv.DetailBalance = cv.DetailBalance + cv.DetailInterest - cv.DetailPaid;
    s.progress.increment(k);
    WritePeriodColumn(s, k + 1, k);
    WritePeriodValues(s, k + 1, decimals);
  }

  // Past the maximum term: a balance that never changes repeats its last period for ever; one
  // that grows has no bound; one that shrinks ends at a time the schedule cannot tell. Equality
  // is exact: interest equal to the withdrawal leaves the starting balance unchanged.
  if (n > cv.MaxTerm) {
    WriteTextRow(s, n, "...");
    const std::int32_t row = n + 1;
    const std::string inf = StandardStrings::sINF();
    if (start == cv.DetailBalance) {
      WriteFirstColumn(s, row, inf, inf);
      WritePeriodValues(s, row, decimals);
    } else if (start < cv.DetailBalance) {
      WriteFirstColumn(s, row, inf, inf);
      WriteValue(s, row, kWithdrawal, -cv.DetailPaid, decimals);
      for (std::int32_t column = kInterest; column <= kBalance; ++column) s.table.SetCell(row, column, inf);
    } else {
      WriteFirstColumn(s, row, "?", "?");
      for (std::int32_t column = kWithdrawal; column <= kTotal; ++column) s.table.SetCell(row, column, "?");
      WriteValue(s, row, kBalance, 0, decimals);
    }
  }
  s.progress.done();
}

}  // namespace schedules
