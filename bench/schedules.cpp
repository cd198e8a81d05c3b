// The schedule bodies on the model, with no display, as the program runs them: every row
// computed and formatted into the schedule's table, and the table handed to both details lists,
// which read it where it stands (nothing is copied into them). Targets: a 100-year daily loan
// (36,500 payments in 101 rows) under 50 ms, a loan of 3,650 daily payments counted in periods
// (3,651 rows) under 10 ms; the schedules of one row per payment period over 100 years of daily
// payments (about 36,500 rows) under 100 ms; the open-ended schedules capped at the maximum term
// of daily payments (3,653 rows) under 10 ms. The schedule as a value alone, without the lists:
// the 36,501 rows of 100 years of daily payments counted in periods, with the bytes a row of the
// value holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "calculations/miscellaneousschedules.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedulelistrows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "mainwindow/details/scheduletable.h"

namespace {

// What the window does with a schedule: the body runs into the table the window keeps, and a
// table that set its rows is handed to the two lists.
void Run(ScheduleBench& bench, ScheduleBody body) {
  details::ProgressBarSteps steps(bench.progress);
  bench.table = details::RunSchedule(body, bench.cv, bench.values, bench.startDay, bench.window, steps);
  if (bench.table.RowsSet()) {
    bench.field.SetRows(std::make_shared<ScheduleListRows>(bench.table));
    bench.periodsDates.SetRows(std::make_shared<SchedulePeriodsDatesRows>(bench.table));
  }
}

// The same for a typed schedule job.
void WriteJob(ScheduleBench& bench, const ScheduleJob& job) {
  details::ProgressBarSteps steps(bench.progress);
  bench.table = details::RunScheduleJob(job, bench.cv, bench.values, bench.startDay, steps);
  if (bench.table.RowsSet()) {
    bench.field.SetRows(std::make_shared<ScheduleListRows>(bench.table));
    bench.periodsDates.SetRows(std::make_shared<SchedulePeriodsDatesRows>(bench.table));
  }
}

// 3.65 % a year compounded and paid daily (0.01 % a day) over `term` years, or payments.
calculations::PeriodicTerms DailyTerms(std::int32_t term, bool inPayments) {
  calculations::PeriodicTerms t;
  t.rate = 0.0365;
  t.compoundingsPerYear = 365;
  t.paymentsPerYear = 365;
  t.term = term;
  t.termInPayments = inPayments;
  return t;
}

// A job of `schedule` on `terms` with the results of `calculation`, two decimals.
template <typename Terms, typename Calculation, typename Schedule>
ScheduleJob JobOf(std::int32_t id, const Terms& terms, Calculation calculation, Schedule schedule) {
  const auto results = calculation(terms);
  return {id, [terms, results, schedule](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
            return schedule(terms, results, 2, start, run);
          }};
}

void BM_AmortizationYears(benchmark::State& state) {
  ScheduleBench bench;
  bench.Loan(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    Run(bench, schedules::Amortization);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != state.range(0) + 1) state.SkipWithError("rows missing");
}
BENCHMARK(BM_AmortizationYears)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_AmortizationPeriods(benchmark::State& state) {
  ScheduleBench bench;
  bench.Loan(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)), /*termInPeriods=*/true);
  for (auto _ : state) {
    Run(bench, schedules::Amortization);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != state.range(0) + 1) state.SkipWithError("rows missing");
}
BENCHMARK(BM_AmortizationPeriods)->Arg(3650)->Unit(benchmark::kMillisecond);

// The value of a run, computed and formatted but shown nowhere: the counter "bytes_per_row" is
// what the table holds (cells, row marks and text) divided by its rows.
void BM_AmortizationValue(benchmark::State& state) {
  ScheduleBench bench;
  bench.Loan(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)), /*termInPeriods=*/true);
  bench.values.Calculation = Calc::Amortization;
  NoScheduleProgress none;
  ScheduleTable table;
  for (auto _ : state) {
    table = details::RunSchedule(schedules::Amortization, bench.cv, bench.values, bench.startDay, bench.window, none);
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
  bench.Loan(0.0001, 100000, 365, 100);
  for (auto _ : state) {
    Run(bench, schedules::RuleOf78);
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
  bench.cv.InputLoanAmount = 100000;
  bench.cv.Payment = 100000 * 0.0001 / (1 - std::pow(1.0001, -36500.0));
  bench.cv.InputExtraPmt = 0;
  bench.cv.ExtraPPYMod = 0;
  bench.cv.DetailPeriods = body == schedules::ExtraPrincipalPaymentsLoan ? 36500 : 100;
  for (auto _ : state) {
    Run(bench, body);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() < 36500) state.SkipWithError("rows missing");
}
BENCHMARK_CAPTURE(BM_PaymentPeriodRows, ExtraPrincipal, schedules::ExtraPrincipalPaymentsLoan)
    ->Unit(benchmark::kMillisecond);

// The same for the typed schedules of the annuity, investments and fractional withdrawals: 100
// years of daily payments of 10 (investments on a balance of 1,000; withdrawals of 100,000).
void BM_PaymentPeriodJob(benchmark::State& state, std::int32_t id) {
  ScheduleBench bench;
  bench.values.Calculation = id;
  ScheduleJob job;
  if (id == Calc::Annuity) {
    calculations::AnnuityTerms t;
    t.periodic = DailyTerms(100, false);
    t.amount = 10;
    t.deferment = 1;
    job = JobOf(id, t, calculations::Annuity, calculations::AnnuitySchedule);
  } else if (id == Calc::Investments) {
    calculations::InvestmentsTerms t;
    t.periodic = DailyTerms(100, false);
    t.payment = 10;
    t.balance = 1000;
    t.atStart = false;
    job = JobOf(id, t, calculations::Investments, calculations::InvestmentsSchedule);
  } else {
    calculations::FractionalWithdrawalsTerms t;
    t.periodic = DailyTerms(100, false);
    t.balance = 100000;
    job = JobOf(id, t, calculations::FractionalWithdrawals, calculations::FractionalWithdrawalsSchedule);
  }
  for (auto _ : state) {
    WriteJob(bench, job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() < 36500) state.SkipWithError("rows missing");
}
BENCHMARK_CAPTURE(BM_PaymentPeriodJob, Annuity, Calc::Annuity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaymentPeriodJob, Investments, Calc::Investments)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaymentPeriodJob, FractionalWithdrawals, Calc::FractionalWithdrawals)
    ->Unit(benchmark::kMillisecond);

// Credit cards, savings goal and periodic withdrawals past the maximum term of daily payments:
// 3,650 periods, an ellipsis row and a closing row.
void BM_CappedDaily(benchmark::State& state, ScheduleBody body) {
  ScheduleBench bench;
  bench.Term(0.0001, 365, 3652, /*inPeriods=*/true);
  bench.cv.MaxTerm = 3650;
  bench.cv.PrecisionAmt = 2;
  bench.cv.InputLoanAmount = 100000;
  bench.cv.InputLoanPmtMinPct = 0.0001;
  bench.cv.InputLoanAbsMinPmt = 1;
  bench.cv.InputInitialAmount = 0;
  bench.cv.InputPayment = 1;
  bench.cv.InputFutureValue = 1e9;
  bench.cv.InputPresentValue = 100000;
  for (auto _ : state) {
    Run(bench, body);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != 3653) state.SkipWithError("rows missing");
}
BENCHMARK_CAPTURE(BM_CappedDaily, CreditCards, schedules::CreditCards)->Unit(benchmark::kMillisecond);

// The savings goal and periodic withdrawals past the maximum term of daily payments, typed: 1 a
// day toward 1e9, and 1 a day from 100,000 at 0.01 % a day.
void BM_CappedDailyJob(benchmark::State& state, std::int32_t id) {
  ScheduleBench bench;
  bench.values.Calculation = id;
  ScheduleJob job;
  if (id == Calc::SavingsGoal) {
    calculations::SavingsGoalTerms t;
    t.periodic = DailyTerms(0, true);
    t.deposit = 1;
    t.goal = 1e9;
    t.maxTerm = 3650;
    job = JobOf(id, t, calculations::SavingsGoal, calculations::SavingsGoalSchedule);
  } else {
    calculations::WithdrawalsTerms t;
    t.periodic = DailyTerms(0, true);
    t.balance = 100000;
    t.withdrawal = 1;
    t.maxTerm = 3650;
    job = JobOf(id, t, calculations::PeriodicWithdrawals, calculations::PeriodicWithdrawalsSchedule);
  }
  for (auto _ : state) {
    WriteJob(bench, job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != 3653) state.SkipWithError("rows missing");
}
BENCHMARK_CAPTURE(BM_CappedDailyJob, SavingsGoal, Calc::SavingsGoal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CappedDailyJob, PeriodicWithdrawals, Calc::PeriodicWithdrawals)->Unit(benchmark::kMillisecond);

}  // namespace
