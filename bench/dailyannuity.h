#pragma once
// The annuity of 100 years of daily payments, one row a payment period (36,501 rows), as the
// window's driver runs it, with the schedule bench's record and formats ("," thousands, "."
// decimals, month/day/year). Shared by the benchmarks of the details list.
#include "calculations/miscellaneousschedules.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/schedule/scheduletable.h"

inline ScheduleTable RunDailyAnnuity() {
  ScheduleBench bench;
  // 3.65 % a year compounded and paid daily: 0.01 % a day, payments of 10 at the end of each day.
  calculations::AnnuityTerms t;
  t.periodic.rate = 0.0365;
  t.periodic.compoundingsPerYear = calculations::PeriodsPerYear::kDaily;
  t.periodic.paymentsPerYear = calculations::PeriodsPerYear::kDaily;
  t.periodic.term = 100;
  t.amount = 10;
  t.deferment = 1;
  const calculations::AnnuityResults r = calculations::Annuity(t);
  const ScheduleJob job{Calc::Annuity,
                        [t, r](const calculations::ScheduleStart& start, calculations::ScheduleRun& run) {
                          return calculations::AnnuitySchedule(t, r, 2, start, run);
                        }};
  calculations::QuietRun progress;
  return details::RunScheduleJob(job, bench.cv, bench.values, bench.startDay, progress);
}
