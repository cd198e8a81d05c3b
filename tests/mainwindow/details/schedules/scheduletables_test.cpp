// Every calculation's schedule through its job, with no window: the typed terms in, the table's
// rows and columns out, read as the details list reads them (rows and columns from 0). Where a
// figure has an independent source the case names it: the closed forms of the time value of
// money (level payment P r / (1 - (1 + r)^-n), future value of deposits D ((1 + r)^n - 1) / r)
// evaluated in double precision apart from the program, and calendar dates stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calculations/miscellaneousschedules.h"
#include "calculations/paymentschedules.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/schedule/scheduletable.h"

namespace {

const std::string kInfinitySign = "\u221E";

struct ScheduleTables : ::testing::Test, ScheduleBench {
  ScheduleTable Run(const ScheduleJob& job) {
    values.Calculation = job.calculation;
    calculations::QuietRun none;
    return details::RunScheduleJob(job, cv, values, startDay, none);
  }
  // Row `row` (from 0) as "cell 0 | cell 1 | ...", over the table's columns.
  static std::string RowOf(const ScheduleTable& t, std::int32_t row) {
    std::string text;
    for (std::int32_t c = 0; c < t.ColumnCount(); ++c) {
      if (c > 0) text += " | ";
      text += t.Cell(row, c);
    }
    return text;
  }
};

// One calculation's schedule as the calculation binds it to its typed terms, the window's
// first-column choice, and some of its rows.
struct JobCase {
  const char* what;
  std::function<ScheduleJob()> job;
  std::int32_t showPeriodsDates;
  std::int32_t rows;
  std::vector<std::pair<std::int32_t, std::string>> expected;
};

void Check(ScheduleTables& bench, const std::vector<JobCase>& cases) {
  for (const JobCase& c : cases) {
    bench.cv = CXCalcValues{};
    bench.cv.ShowPeriodsDates = c.showPeriodsDates;
    const ScheduleTable t = bench.Run(c.job());
    ASSERT_EQ(t.RowCount(), c.rows) << c.what;
    EXPECT_GE(t.ColumnCount(), 2) << c.what;
    for (const auto& [row, text] : c.expected)
      EXPECT_EQ(ScheduleTables::RowOf(t, row), text) << c.what << ", row " << row;
  }
}

// A job of `schedule` for `id` on `terms` with `results`.
template <typename Terms, typename Results, typename Schedule>
ScheduleJob JobOf(std::int32_t id, const Terms& terms, const Results& results, std::int32_t decimals,
                  Schedule schedule) {
  return {id, [=](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
            return schedule(terms, results, decimals, start, run);
          }};
}

// Compounded as often as paid: discretely, or simply (a rate per period of exactly r / p).
calculations::PeriodicTerms Periodic(double rate, std::int32_t perYear, std::int32_t term, bool inPayments,
                                     calculations::CompoundingType type = calculations::CompoundingType::kDiscrete) {
  calculations::PeriodicTerms t;
  t.rate = rate;
  t.compoundingsPerYear = calculations::PeriodsPerYear{perYear};
  t.paymentsPerYear = calculations::PeriodsPerYear{perYear};
  t.compoundingType = type;
  t.term = term;
  t.termInPayments = inPayments;
  return t;
}

std::string D(std::int32_t day, std::int32_t month, std::int32_t year) {
  return ScheduleBench::DateText(day, month, year);
}

}  // namespace

TEST_F(ScheduleTables, TheTimeValueSchedules) {
  const std::vector<JobCase> jobs = {
      // 5,000 at 2 % a quarter: 5,000 x 1.02^4k and 5,000 / 1.02^4k.
      {"single payment, three years of quarters",
       [] {
         calculations::PaymentTerms t;
         t.periodic = Periodic(0.08, 4, 3, false);
         t.payment = 5000;
         return JobOf(Calc::SinglePayment, t, calculations::SinglePayment(t), 2, calculations::SinglePaymentSchedule);
       },
       0,
       4,
       {{0, D(15, 3, 2009) + " | 5,000.00 |  |  | "},
        {1, D(15, 3, 2010) + " |  | 412.16 | 5,412.16 | 4,619.23"},
        {3, D(15, 3, 2012) + " |  | 1,341.21 | 6,341.21 | 3,942.47"}}},
      // 100 a month at 1 %: FV = 100 (1.01^n - 1) / 0.01, PV = FV / 1.01^n.
      {"periodic payments, two years of months",
       [] {
         calculations::PaymentTerms t;
         t.periodic = Periodic(0.12, 12, 2, false);
         t.payment = 100;
         return JobOf(Calc::PeriodicPayments, t, calculations::PeriodicPayments(t), 2,
                      calculations::PeriodicPaymentsSchedule);
       },
       0,
       3,
       {{0, D(15, 3, 2009) + " |  |  |  | "},
        {1, D(15, 3, 2010) + " | 1,200.00 | 1,200.00 | 1,268.25 | 1,125.51"},
        {2, D(15, 3, 2011) + " | 1,200.00 | 2,400.00 | 2,697.35 | 2,124.34"}}},
      // Payments at the end of each period (d = 1): the start row stays at zero.
      {"annuity, three payments at the ends of the periods",
       [] {
         calculations::AnnuityTerms t;
         t.periodic = Periodic(0.12, 12, 3, true);
         t.amount = 100;
         t.deferment = 1;
         return JobOf(Calc::Annuity, t, calculations::Annuity(t), 2, calculations::AnnuitySchedule);
       },
       0,
       4,
       {{0, D(15, 3, 2009) + " | 0.00 | 0.00 | 0.00 | 0.00"},
        {1, D(15, 4, 2009) + " | 100.00 | 100.00 | 100.00 | 99.01"},
        {3, D(15, 6, 2009) + " | 100.00 | 300.00 | 303.01 | 294.10"}}},
      // The closing row shows the present value of the results.
      {"perpetuity, fifty payments, the ellipsis and the limits",
       [] {
         calculations::PerpetuityTerms t;
         t.periodic = Periodic(0.12, 12, 0, true);
         t.payment = 100;
         t.deferment = 0;
         calculations::PerpetuityResults r = calculations::Perpetuity(t);
         r.presentValue = 12345.67;
         return JobOf(Calc::Perpetuity, t, r, 2, calculations::PerpetuitySchedule);
       },
       1,
       52,
       {{0, "0 | 100.00 | 100.00 | 100.00 | 100.00"},
        {1, "1 | 100.00 | 200.00 | 201.00 | 199.01"},
        {50, "... | ... | ... | ... | ..."},
        {51, kInfinitySign + " | 100.00 | " + kInfinitySign + " | " + kInfinitySign + " | 12,345.67"}}},
      // The level deposit 5,000 x 0.01 / (1.01^10 - 1) = 477.91 reaches the target.
      {"sinking fund, ten deposits",
       [] {
         calculations::SinkingFundTerms t;
         t.periodic = Periodic(0.12, 12, 10, true);
         t.futureValue = 5000;
         return JobOf(Calc::SinkingFund, t, calculations::SinkingFund(t), 2, calculations::SinkingFundSchedule);
       },
       1,
       11,
       {{0, "0 |  |  |  | "},
        {1, "1 | 477.91 | 477.91 | 0.00 | 477.91"},
        {10, "10 | 477.91 | 4,779.10 | 220.90 | 5,000.00"}}},
      // 1,000 and 100 at the start of each of three months at 1 %, stepped by hand: balances
      // 1,100 x 1.01 + 100 = 1,211, 1,211 x 1.01 + 100 = 1,323.11, 1,323.11 x 1.01 = 1,336.3411.
      {"investments at the start of each period",
       [] {
         calculations::InvestmentsTerms t;
         t.periodic = Periodic(0.12, 12, 3, true);
         t.balance = 1000;
         t.payment = 100;
         t.atStart = true;
         return JobOf(Calc::Investments, t, calculations::Investments(t), 4, calculations::InvestmentsSchedule);
       },
       1,
       4,
       {{0, "0 | 1,100.0000 | 1,100.0000 | 0.0000 | 1,100.0000"},
        {1, "1 | 100.0000 | 1,200.0000 | 11.0000 | 1,211.0000"},
        {3, "3 | 0.0000 | 1,300.0000 | 36.3411 | 1,336.3411"}}},
      {"fractional withdrawals, one period",
       [] {
         calculations::FractionalWithdrawalsTerms t;
         t.periodic = Periodic(0.12, 12, 1, true);
         t.balance = 5000;
         return JobOf(Calc::FractionalWithdrawals, t, calculations::FractionalWithdrawals(t), 2,
                      calculations::FractionalWithdrawalsSchedule);
       },
       1,
       1,
       {{0, "0 | -5,000.00 | 0.00 | 0.00 | 0.00"}}},
      // 1,000 and 100 a month at 1 % towards 1,350: 1,211 after the first month, 1,323.11 after
      // the second, and the third deposit is 1,350 - 1,323.11 x 1.01 = 13.6589.
      {"savings goal, the last deposit cut to the goal",
       [] {
         calculations::SavingsGoalTerms t;
         t.periodic = Periodic(0.12, 12, 0, true);
         t.balance = 1000;
         t.deposit = 100;
         t.goal = 1350;
         t.maxTerm = 1200;
         return JobOf(Calc::SavingsGoal, t, calculations::SavingsGoal(t), 4, calculations::SavingsGoalSchedule);
       },
       1,
       4,
       {{0, "0 | 100.0000 | 0.0000 | 100.0000 | 1,100.0000"}, {3, "3 | 13.6589 | 13.2311 | 26.8900 | 1,350.0000"}}},
      // A goal out of reach within a maximum term of 10.
      {"savings goal out of reach",
       [] {
         calculations::SavingsGoalTerms t;
         t.periodic = Periodic(0.12, 12, 0, true);
         t.deposit = 1;
         t.goal = 1e6;
         t.maxTerm = 10;
         return JobOf(Calc::SavingsGoal, t, calculations::SavingsGoal(t), 2, calculations::SavingsGoalSchedule);
       },
       1,
       13,
       {{11, "... | ... | ... | ... | ..."}, {12, "? | 1.00 | ? | ? | > 1,000,000.00"}}},
      {"periodic withdrawals that the interest pays for ever",
       [] {
         calculations::WithdrawalsTerms t;
         t.periodic = Periodic(0.05, 1, 0, true, calculations::CompoundingType::kSimple);
         t.balance = 1000;
         t.withdrawal = 50;
         t.maxTerm = 100;
         return JobOf(Calc::PeriodicWithdrawals, t, calculations::PeriodicWithdrawals(t), 2,
                      calculations::PeriodicWithdrawalsSchedule);
       },
       1,
       103,
       {{0, "0 |  |  |  | 1,000.00"},
        {100, "100 | -50.00 | 50.00 | 0.00 | 1,000.00"},
        {101, "... | ... | ... | ... | ..."},
        {102, kInfinitySign + " | -50.00 | 50.00 | 0.00 | 1,000.00"}}},
  };
  Check(*this, jobs);
}
