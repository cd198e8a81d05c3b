// The schedules on the model, with no display, as the program runs them: every row computed
// into the schedule's table of typed cells, and the table handed to both details lists, which
// read it where it stands and format a cell only as they read it (nothing is copied into them). Targets: a 100-year
// daily loan (36,500 payments in 101 rows) under 50 ms, a loan of 3,650 daily payments counted in periods (3,651 rows)
// under 10 ms; the schedules of one row per payment period over 100 years of daily payments (about 36,500 rows) under
// 100 ms; the open-ended schedules capped at the maximum term of daily payments (3,653 rows) under 10 ms. The schedule
// as a value alone, without the lists: the 36,501 rows of 100 years of daily payments counted in periods, with the
// bytes a row of the value holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "calculations/loans.h"
#include "calculations/loanschedules.h"
#include "calculations/miscellaneousschedules.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedulelistrows.h"
#include "mainwindow/schedule/scheduletable.h"

namespace {

// What the window does with a schedule: the job runs into the table the window keeps, and a
// table that set its rows is handed to the two lists.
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
  t.compoundingsPerYear = calculations::PeriodsPerYear::kDaily;
  t.paymentsPerYear = calculations::PeriodsPerYear::kDaily;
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
  const ScheduleJob job = InstallmentLoanJob(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    WriteJob(bench, job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != state.range(0) + 1) state.SkipWithError("rows missing");
}
BENCHMARK(BM_AmortizationYears)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_AmortizationPeriods(benchmark::State& state) {
  ScheduleBench bench;
  const ScheduleJob job = InstallmentLoanJob(0.0001, 100000, 365, static_cast<std::int32_t>(state.range(0)), true);
  for (auto _ : state) {
    WriteJob(bench, job);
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
  calculations::QuietRun none;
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
  t.periodic.paymentsPerYear = calculations::PeriodsPerYear::kDaily;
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
    WriteJob(bench, job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != 101) state.SkipWithError("rows missing");
}
BENCHMARK(BM_RuleOf78Years)->Unit(benchmark::kMillisecond);

// 100 years of daily payments in the schedules that write one row per payment period, the annuity,
// investments and fractional withdrawals: of 10 (investments on a balance of 1,000; withdrawals of 100,000).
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

// The extra-principal loan without extras over 100 years of daily payments: a row per payment.
void BM_ExtraPrincipalRows(benchmark::State& state) {
  ScheduleBench bench;
  calculations::ExtraPrincipalTerms t;
  t.loan.periodic.paymentsPerYear = calculations::PeriodsPerYear::kDaily;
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
    WriteJob(bench, job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() < 36500) state.SkipWithError("rows missing");
}
BENCHMARK(BM_ExtraPrincipalRows)->Unit(benchmark::kMillisecond);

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

// The credit card whose payment of 0.01 % of the balance only pays the interest of 100,000 at
// 0.01 % a day: the maximum term of daily payments, an ellipsis row and a closing row.
void BM_CappedCreditCards(benchmark::State& state) {
  ScheduleBench bench;
  calculations::CreditCardTerms t;
  t.periodic.paymentsPerYear = calculations::PeriodsPerYear::kDaily;
  t.periodic.rate = 0.0001 * 365;
  t.periodic.compoundingType = calculations::CompoundingType::kSimple;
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
    WriteJob(bench, job);
    benchmark::DoNotOptimize(bench.Cell(bench.field.ListCount(), 5).data());
  }
  if (bench.field.ListCount() != 3653) state.SkipWithError("rows missing");
}
BENCHMARK(BM_CappedCreditCards)->Unit(benchmark::kMillisecond);

}  // namespace
