#include "calculations/miscellaneousschedules.h"

#include <cmath>

#include "base/convert.h"
#include "calculations/paymentschedules.h"
#include "finance/calcsfinancial.h"

namespace calculations {

namespace {
namespace F = MCalcsFinancial;

// A perpetuity has no last payment: its schedule always stops after this many payment rows.
constexpr std::int32_t kPerpetuityPaymentRows = 50;

// Column 1 of `row` for period (or year) n, dated after n rows of `perRow` payments.
void FlowPeriodColumn(Schedule& s, const ScheduleDates& dates, std::int32_t row, std::int32_t n, double perRow) {
  s.SetFirst(row, ScheduleCell::Date(dates.Day(platform::CInt32(n * perRow))), ScheduleCell::Count(n));
}

// Column 1 of `row` for payment period j, one payment period per row whatever the term's unit.
void FlowPaymentColumn(Schedule& s, const ScheduleDates& dates, std::int32_t row, std::int32_t j) {
  s.SetFirst(row, ScheduleCell::Date(dates.Day(j)), ScheduleCell::Count(j));
}

// Column 1 of a closing row: the same mark for the date and the period.
void FlowMarkColumn(Schedule& s, std::int32_t row, CellMark mark) {
  const ScheduleCell cell = ScheduleCell::Marked(mark);
  s.SetFirst(row, cell, cell);
}

void FlowAmounts(Schedule& s, std::int32_t row, std::int32_t decimals, double second, double third, double fourth,
                 double fifth) {
  s.Set(row, 2, ScheduleCell::Amount(second, decimals));
  s.Set(row, 3, ScheduleCell::Amount(third, decimals));
  s.Set(row, 4, ScheduleCell::Amount(fourth, decimals));
  s.Set(row, 5, ScheduleCell::Amount(fifth, decimals));
}

bool FlowStopped(Schedule& s, ScheduleRun& run) {
  if (!run.Stop()) return false;
  s.MarkStopped();
  return true;
}

// The rows of the schedules past the maximum term: the stepped periods and, beyond the limit,
// one more for the ellipsis.
std::int32_t FlowSteppedRows(std::int32_t periods, bool beyondMaxTerm) { return beyondMaxTerm ? periods + 1 : periods; }
}  // namespace

// With timing 0 the first payment falls on the start, so the first payment row is row 1 and
// replaces the start row's zeros.
Schedule AnnuitySchedule(const AnnuityTerms& t, const AnnuityResults& r, std::int32_t decimals,
                         const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const double payments = PaymentCount(t.periodic);
  const std::int32_t deferment = t.deferment;
  const std::int32_t rows = platform::CInt32(payments + deferment);
  const double payment = r.payment;
  const double rate = r.periodicRate;
  const std::int32_t type = Code(t.periodic.compoundingType);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);

  s.SetRowCount(rows);
  run.Reset(rows);
  FlowPaymentColumn(s, dates, 1, 0);
  FlowAmounts(s, 1, decimals, 0, 0, 0, 0);
  for (std::int32_t k = 2; k <= deferment; ++k) {
    if (FlowStopped(s, run)) return s;
    run.Increment(k);
    FlowPaymentColumn(s, dates, k, k - 1);
    FlowAmounts(s, k, decimals, 0, 0, 0, 0);
  }
  for (std::int32_t k = deferment + 1; k <= deferment + payments; ++k) {
    if (FlowStopped(s, run)) return s;
    run.Increment(k);
    const std::int32_t made = k - deferment;
    const double futureValue = payment * F::factorAnnuityFutureValue(rate, made, deferment, type);
    const double presentValue = payment * F::factorAnnuityPresentValue(rate, made, deferment, type);
    FlowPaymentColumn(s, dates, k, k - 1);
    FlowAmounts(s, k, decimals, payment, payment * made, futureValue, presentValue);
  }
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

// Every row is computed from its index: the deposits so far and the fund they have grown to. A
// fund that earns nothing holds their sum: the limit of the uniform-series factor
// ((1 + i)^n - 1) / i as i goes to 0, where the factor itself divides 0 by 0.
Schedule SinkingFundSchedule(const SinkingFundTerms& t, const SinkingFundResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = t.periodic.term;
  const double perRow = PeriodFactor(t.periodic);
  const double deposit = r.payment;
  const double rate = r.periodicRate;
  const std::int32_t type = Code(t.periodic.compoundingType);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);

  s.SetRowCount(n + 1);
  run.Reset(n);
  FlowPeriodColumn(s, dates, 1, 0, perRow);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (FlowStopped(s, run)) return s;
    run.Increment(i);
    const std::int32_t deposits = platform::CInt32(i * perRow);
    const double paid = deposit * i * perRow;
    const double fund =
        rate == 0 ? deposit * deposits : deposit * F::factorUniformSeriesFutureValue(rate, deposits, type);
    FlowPeriodColumn(s, dates, i + 1, i, perRow);
    FlowAmounts(s, i + 1, decimals, deposit * perRow, paid, fund - paid, fund);
  }
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

// Interest is always compounded discretely, as the results' is.
Schedule FractionalWithdrawalsSchedule(const FractionalWithdrawalsTerms& t, const FractionalWithdrawalsResults& r,
                                       std::int32_t decimals, const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = platform::CInt32(PaymentCount(t.periodic));
  const double growth = F::factorSinglePaymentFutureValue(r.periodicRate, 1, Code(CompoundingType::kDiscrete)) - 1;
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);

  s.SetRowCount(n);
  run.Reset(n);
  double balance = t.balance;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (FlowStopped(s, run)) return s;
    run.Increment(i);
    const double withdrawal = balance / (n - i + 1);
    const double left = balance - withdrawal;
    const double interest = left * growth;
    balance = left + interest;
    FlowPaymentColumn(s, dates, i, i - 1);
    FlowAmounts(s, i, decimals, -withdrawal, left, interest, balance);
  }
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

// Row k is the moment k - 1 payment periods after the start, right after the investment made
// then; the balance invested at the start counts with the first investment.
Schedule InvestmentsSchedule(const InvestmentsTerms& t, const InvestmentsResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const double periods = PaymentCount(t.periodic);
  // 0: each investment at the start of its period; 1: at its end.
  const std::int32_t timing = t.atStart ? 0 : 1;
  const double balance = t.balance;
  const double rate = r.periodicRate;
  const std::int32_t type = Code(t.periodic.compoundingType);
  const std::int32_t rows = platform::CInt32(periods + 1);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);
  double paid = balance;
  double value = balance;
  const auto write = [&](std::int32_t row, double invested) {
    FlowAmounts(s, row, decimals, invested, paid, value - paid, value);
  };

  s.SetRowCount(rows);
  run.Reset(platform::CInt32(periods + timing));
  FlowPaymentColumn(s, dates, 1, 0);
  if (!t.atStart) write(1, balance);
  for (std::int32_t k = timing + 1; k <= periods + timing; ++k) {
    if (FlowStopped(s, run)) return s;
    run.Increment(k);
    const std::int32_t made = k - timing;
    value = t.payment * F::factorAnnuityFutureValue(rate, made, timing, type) +
            balance * F::factorSinglePaymentFutureValue(rate, k - 1, type);
    paid = t.payment * made + balance;
    FlowPaymentColumn(s, dates, k, k - 1);
    write(k, k == 1 ? t.payment + balance : t.payment);
  }
  if (t.atStart) {
    value *= F::factorSinglePaymentFutureValue(rate, 1, type);
    FlowPaymentColumn(s, dates, rows, rows - 1);
    write(rows, 0);
  }
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

// Row k shows period k - 1 and the date k - 1 payment periods on, one payment period per row
// whatever the term's unit, while each payment row gathers a unit of the term's payments.
Schedule PerpetuitySchedule(const PerpetuityTerms& t, const PerpetuityResults& r, std::int32_t decimals,
                            const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t d = t.deferment;
  const double perRow = PeriodFactor(t.periodic);
  const double rate = r.periodicRate;
  const std::int32_t type = Code(t.periodic.compoundingType);
  const bool percent = t.change == PaymentChange::kPercentage;
  const std::int32_t rows = d + kPerpetuityPaymentRows + 2;
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);

  s.SetRowCount(rows);
  run.Reset(rows);
  for (std::int32_t k = 1; k <= d; ++k) {
    if (FlowStopped(s, run)) return s;
    run.Increment(k);
    FlowPaymentColumn(s, dates, k, k - 1);
    FlowAmounts(s, k, decimals, 0, 0, 0, 0);
  }
  PaymentSeriesRow last;
  for (std::int32_t i = 1; i <= kPerpetuityPaymentRows; ++i) {
    const std::int32_t k = d + i;
    const std::int32_t n = platform::CInt32(i * perRow);
    const std::int32_t n0 = platform::CInt32((i - 1) * perRow);
    const std::int32_t m = platform::CInt32((i - 1 + d) * perRow);
    last = PaymentSeriesAfter(t.change, t.gradient, t.payment, rate, t.periodic.compoundingType, n, n0);
    // Discounted from the row's last payment to the start, across the deferment.
    last.presentValue = last.futureValue * F::factorSinglePaymentPresentValue(rate, m, type);
    run.Increment(d + i + 2);
    FlowPaymentColumn(s, dates, k, k - 1);
    FlowAmounts(s, k, decimals, last.payments, last.totalPaid, last.futureValue, last.presentValue);
  }

  // What each column tends to as the payments go on without end.
  const ScheduleCell infinite = ScheduleCell::Marked(CellMark::Infinite);
  s.SetMarkRow(rows - 1, CellMark::Ellipsis);
  FlowMarkColumn(s, rows, CellMark::Infinite);
  if (percent && t.gradient < 0) {
    s.Set(rows, kAnnuityPayments, ScheduleCell::Amount(0, decimals));
    s.Set(rows, kAnnuityTotalPaid, ScheduleCell::Amount(r.totalPaid, decimals));
  } else {
    s.Set(rows, kAnnuityPayments,
          t.change == PaymentChange::kNone ? ScheduleCell::Amount(last.payments, decimals) : infinite);
    s.Set(rows, kAnnuityTotalPaid, infinite);
  }
  s.Set(rows, kAnnuityFutureValue, infinite);
  // The results show "∞" for a present value without bound, and for one that overflows.
  const bool unbounded = !r.presentValueFinite || !std::isfinite(r.presentValue);
  s.Set(rows, kAnnuityPresentValue, percent && unbounded ? infinite : ScheduleCell::Amount(r.presentValue, decimals));
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

// The periods follow the calculation's own rule, so the schedule ends where its count ended. The
// comparisons with the goal are strict: a balance with interest exactly on the goal takes a
// deposit of 0 through the cut deposit.
Schedule SavingsGoalSchedule(const SavingsGoalTerms& t, const SavingsGoalResults& r, std::int32_t decimals,
                             const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = FlowSteppedRows(r.periods, r.beyondMaxTerm);
  const double rate = r.periodicRate;
  const double goal = t.goal;
  const double perRow = PeriodFactor(t.periodic);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);
  double deposit = t.deposit;
  double balance = t.balance + deposit;

  s.SetRowCount(n + 1);
  run.Reset(n);
  FlowPeriodColumn(s, dates, 1, 0, perRow);
  FlowAmounts(s, 1, decimals, deposit, 0, deposit, balance);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (FlowStopped(s, run)) return s;
    const double interest = rate * balance;
    if (goal < balance + interest)
      deposit = 0;
    else if (goal < balance + t.deposit + interest)
      deposit = goal - balance - interest;
    else
      deposit = t.deposit;
    const double added = deposit + interest;
    balance += added;
    run.Increment(i);
    FlowPeriodColumn(s, dates, i + 1, i, perRow);
    FlowAmounts(s, i + 1, decimals, deposit, interest, added, balance);
  }

  // A goal not met within the maximum term.
  if (n > t.maxTerm) {
    const ScheduleCell unknown = ScheduleCell::Marked(CellMark::Unknown);
    s.SetMarkRow(n, CellMark::Ellipsis);
    FlowMarkColumn(s, n + 1, CellMark::Unknown);
    s.Set(n + 1, kFlowAmount, ScheduleCell::Amount(deposit, decimals));
    s.Set(n + 1, kFlowInterest, unknown);
    s.Set(n + 1, kFlowTotal, unknown);
    s.Set(n + 1, kFlowBalance, ScheduleCell::Amount(goal, decimals).With(CellMark::AtLeast));
  }
  s.ChooseFirstColumn(start.firstColumnChoice);
  run.Done();
  return s;
}

// The withdrawals follow the calculation's own order of operations, so the schedule ends where
// its count ended: the last, partial withdrawal takes the balance with its interest and leaves
// exactly 0. Column 1 stays as the window shows it.
Schedule PeriodicWithdrawalsSchedule(const WithdrawalsTerms& t, const WithdrawalsResults& r, std::int32_t decimals,
                                     const ScheduleStart& start, ScheduleRun& run) {
  Schedule s;
  const std::int32_t n = FlowSteppedRows(r.periods, r.beyondMaxTerm);
  const double rate = r.periodicRate;
  const double opening = t.balance;
  const double perRow = PeriodFactor(t.periodic);
  const ScheduleDates dates(start, t.periodic.paymentsPerYear);
  double balance = opening;
  double interest = 0;
  double paid = 0;
  const auto write = [&](std::int32_t row) {
    FlowAmounts(s, row, decimals, -paid, interest, interest - paid, balance);
  };

  s.SetRowCount(n + 1);
  run.Reset(n);
  FlowPeriodColumn(s, dates, 1, 0, perRow);
  s.Set(1, kFlowBalance, ScheduleCell::Amount(opening, decimals));
  for (std::int32_t k = 1; k <= n; ++k) {
    if (FlowStopped(s, run)) return s;
    interest = rate * balance;
    double due = t.withdrawal;
    if (t.change == PaymentChange::kPercentage)
      due = F::nthPaymentGeometricProgression(t.withdrawal, t.gradient / 100, k);
    else if (t.change == PaymentChange::kAmount)
      due = F::nthPaymentLinearGradient(t.withdrawal, t.gradient, k);
    paid = balance + interest < due ? balance + interest : due;
    balance = balance + interest - paid;
    run.Increment(k);
    FlowPeriodColumn(s, dates, k + 1, k, perRow);
    write(k + 1);
  }

  // Past the maximum term: a balance that never changes repeats its last period for ever; one
  // that grows has no bound; one that shrinks ends at a time the schedule cannot tell. Equality
  // is exact: interest equal to the withdrawal leaves the opening balance unchanged.
  if (n > t.maxTerm) {
    s.SetMarkRow(n, CellMark::Ellipsis);
    const std::int32_t row = n + 1;
    const ScheduleCell infinite = ScheduleCell::Marked(CellMark::Infinite);
    const ScheduleCell unknown = ScheduleCell::Marked(CellMark::Unknown);
    if (opening == balance) {
      FlowMarkColumn(s, row, CellMark::Infinite);
      write(row);
    } else if (opening < balance) {
      FlowMarkColumn(s, row, CellMark::Infinite);
      s.Set(row, kFlowAmount, ScheduleCell::Amount(-paid, decimals));
      for (std::int32_t column = kFlowInterest; column <= kFlowBalance; ++column) s.Set(row, column, infinite);
    } else {
      FlowMarkColumn(s, row, CellMark::Unknown);
      for (std::int32_t column = kFlowAmount; column <= kFlowTotal; ++column) s.Set(row, column, unknown);
      s.Set(row, kFlowBalance, ScheduleCell::Amount(0, decimals));
    }
  }
  run.Done();
  return s;
}

}  // namespace calculations
