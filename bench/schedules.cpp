// The schedule bodies on the model, with no display: every row computed, formatted and written
// into both details lists. Targets: a 100-year daily loan (36,500 payments in 101 rows) under
// 50 ms, a loan of 3,650 daily payments counted in periods (3,651 rows) under 10 ms; the
// schedules of one row per payment period over 100 years of daily payments (about 36,500
// rows) under 100 ms; the open-ended schedules capped at the maximum term of daily payments
// (3,653 rows) under 10 ms. The schedule as a value alone, without the lists: the 36,501 rows
// of 100 years of daily payments counted in periods, with the bytes a row of the value holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "calculations/loans.h"
#include "calculations/loanschedules.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"
#include "mainwindow/details/scheduletable.h"

namespace {

void BM_AmortizationYears(benchmark::State& state) {
  ScheduleBench bench;
  const ScheduleJob job = InstallmentLoanJob(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    bench.WriteJob(job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != state.range(0) + 1) state.SkipWithError("rows missing");
}
BENCHMARK(BM_AmortizationYears)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_AmortizationPeriods(benchmark::State& state) {
  ScheduleBench bench;
  const ScheduleJob job = InstallmentLoanJob(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)), true);
  for (auto _ : state) {
    bench.WriteJob(job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != state.range(0) + 1) state.SkipWithError("rows missing");
}
BENCHMARK(BM_AmortizationPeriods)->Arg(3650)->Unit(benchmark::kMillisecond);

// The value of a run, computed and formatted but shown nowhere: the counter "bytes_per_row" is
// what the table holds (cells, row marks and text) divided by its rows.
void BM_AmortizationValue(benchmark::State& state) {
  ScheduleBench bench;
  const ScheduleJob job = InstallmentLoanJob(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)), true);
  bench.values.Calculation = Calc::Amortization;
  NoScheduleProgress none;
  ScheduleTable table;
  for (auto _ : state) {
    table = details::RunScheduleJob(job, bench.cv, bench.values, bench.startDay, none);
    benchmark::DoNotOptimize(table.Cell(table.RowCount() - 1, 4).data());
  }
  if (table.RowCount() != state.range(0) + 1) state.SkipWithError("rows missing");
  state.counters["rows"] = table.RowCount();
  state.counters["bytes_per_row"] = static_cast<double>(table.RowBytes()) / table.RowCount();
}
BENCHMARK(BM_AmortizationValue)->Arg(36500)->Unit(benchmark::kMillisecond);

// The rule of 78 over 36,500 daily payments in 101 year rows.
void BM_RuleOf78Years(benchmark::State& state) {
  ScheduleBench bench;
  calculations::LoanTerms t;
  t.periodic.paymentsPerYear = 365;
  t.periodic.term = 100;
  t.loan = 100000;
  calculations::AmortizationResults r;
  r.periodicRate = 0.0001;
  r.payments = 36500;
  r.payment = 100000 * 0.0001 / (1 - std::pow(1.0001, -36500.0));
  r.interest = r.payments * r.payment - t.loan;
  const ScheduleJob job{Calc::RuleOf78,
                        [t, r](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                          return calculations::RuleOf78Schedule(t, r, 2, start, run);
                        }};
  for (auto _ : state) {
    bench.WriteJob(job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != 101) state.SkipWithError("rows missing");
}
BENCHMARK(BM_RuleOf78Years)->Unit(benchmark::kMillisecond);

// 100 years of daily payments in the schedules that write one row per payment period.
void BM_PaymentPeriodRows(benchmark::State& state, ScheduleBody body) {
  ScheduleBench bench;
  bench.Term(0.0001, 365, 100);
  bench.cv.Payment = 10;
  bench.cv.InputPayment = 10;
  bench.cv.InputBalance = 1000;
  bench.cv.InputDefermentPeriods = 1;
  for (auto _ : state) {
    bench.Write(body);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() < 36500) state.SkipWithError("rows missing");
}
BENCHMARK_CAPTURE(BM_PaymentPeriodRows, Annuity, schedules::Annuity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaymentPeriodRows, Investments, schedules::Investments)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaymentPeriodRows, FractionalWithdrawals, schedules::FractionalWithdrawals)
    ->Unit(benchmark::kMillisecond);

// The extra-principal loan without extras over 100 years of daily payments: a row per payment.
void BM_ExtraPrincipalRows(benchmark::State& state) {
  ScheduleBench bench;
  calculations::ExtraPrincipalTerms t;
  t.loan.periodic.paymentsPerYear = 365;
  t.loan.periodic.term = 100;
  t.loan.loan = 100000;
  calculations::ExtraPrincipalResults r;
  r.periodicRate = 0.0001;
  r.payment = 100000 * 0.0001 / (1 - std::pow(1.0001, -36500.0));
  r.paymentsNeeded = 36500;
  const ScheduleJob job{Calc::ExtraPrincipalPaymentsLoan,
                        [t, r](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                          return calculations::ExtraPrincipalPaymentsLoanSchedule(t, r, 2, start, run);
                        }};
  for (auto _ : state) {
    bench.WriteJob(job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() < 36500) state.SkipWithError("rows missing");
}
BENCHMARK(BM_ExtraPrincipalRows)->Unit(benchmark::kMillisecond);

// Credit cards, savings goal and periodic withdrawals past the maximum term of daily payments:
// 3,650 periods, an ellipsis row and a closing row.
void BM_CappedDaily(benchmark::State& state, ScheduleBody body) {
  ScheduleBench bench;
  bench.Term(0.0001, 365, 3652, /*inPeriods=*/true);
  bench.cv.MaxTerm = 3650;
  bench.cv.PrecisionAmt = 2;
  bench.cv.InputInitialAmount = 0;
  bench.cv.InputPayment = 1;
  bench.cv.InputFutureValue = 1e9;
  bench.cv.InputPresentValue = 100000;
  for (auto _ : state) {
    bench.Write(body);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != 3653) state.SkipWithError("rows missing");
}
BENCHMARK_CAPTURE(BM_CappedDaily, SavingsGoal, schedules::SavingsGoal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CappedDaily, PeriodicWithdrawals, schedules::PeriodicWithdrawals)->Unit(benchmark::kMillisecond);

// The credit card whose payment of 0.01 % of the balance only pays the interest of 100,000 at
// 0.01 % a day: the maximum term of daily payments, an ellipsis row and a closing row.
void BM_CappedCreditCards(benchmark::State& state) {
  ScheduleBench bench;
  calculations::CreditCardTerms t;
  t.periodic.paymentsPerYear = 365;
  t.periodic.rate = 0.0001 * 365;
  t.periodic.compoundingType = calculations::kSimpleCompounding;
  t.debt = 100000;
  t.minimumShare = 0.0001;
  t.absoluteMinimum = 1;
  t.maxTerm = 3650;
  const calculations::CreditCardResults r = calculations::CreditCards(t);
  const ScheduleJob job{Calc::CreditCards,
                        [t, r](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                          return calculations::CreditCardsSchedule(t, r, 2, start, run);
                        }};
  for (auto _ : state) {
    bench.WriteJob(job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != 3653) state.SkipWithError("rows missing");
}
BENCHMARK(BM_CappedCreditCards)->Unit(benchmark::kMillisecond);

}  // namespace
