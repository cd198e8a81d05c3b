#include "calculations/loanschedules.h"

#include "base/convert.h"

namespace calculations {

namespace {

// The running state of a level-payment loan: the balance and the sums of the current row.
struct LevelLoan {
  double balance = 0;
  double payment = 0;
  double rate = 0;
  double rowPaid = 0;
  double rowInterest = 0;

  // Payment k of the loan; the last one leaves exactly `closing`.
  void Pay(bool last, double closing) {
    const double interest = balance * rate;
    const double paid = last ? balance + interest - closing : payment;
    balance = last ? closing : balance + interest - paid;
    rowPaid += paid;
    rowInterest += interest;
  }
};

// Column 1 of `row` for period (or year) n, dated after n rows of `perRow` payments.
void PeriodColumn(Schedule& s, const ScheduleDates& dates, std::int32_t row, std::int32_t n, double perRow) {
  s.SetFirst(row, ScheduleCell::Date(dates.Day(platform::CInt32(n * perRow))), ScheduleCell::Count(n));
}

}  // namespace

Schedule AmortizationSchedule(const LoanTerms& t, const AmortizationResults& r, std::int32_t decimals,
                              const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = t.periodic.term;
  const double perRow = PeriodFactor(t.periodic);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);
  LevelLoan loan{t.loan, r.payment, r.periodicRate};

  s.SetRowCount(n + 1);
  run.Reset(n);
  PeriodColumn(s, dates, 1, 0, perRow);
  s.Set(1, kLoanBalance, ScheduleCell::Amount(t.loan, decimals));
  for (std::int32_t row = 2; row <= n + 1; ++row) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    run.Increment(row);
    loan.rowPaid = 0;
    loan.rowInterest = 0;
    for (std::int32_t j = 1; j <= perRow; ++j) loan.Pay(row == n + 1 && j == perRow, 0);
    PeriodColumn(s, dates, row, row - 1, perRow);
    s.Set(row, kLoanPayments, ScheduleCell::Amount(loan.rowPaid, decimals));
    s.Set(row, kLoanInterest, ScheduleCell::Amount(loan.rowInterest, decimals));
    s.Set(row, kLoanPrincipal, ScheduleCell::Amount(loan.rowPaid - loan.rowInterest, decimals));
    s.Set(row, kLoanBalance, ScheduleCell::Amount(loan.balance, decimals));
  }
  if (loan.balance < kZeroBalance) s.Set(n + 1, kLoanBalance, ScheduleCell::Amount(0, decimals));
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

}  // namespace calculations
