#pragma once
// The annuity of 100 years of daily payments, one row a payment period (36,501 rows), as the
// window's driver runs it, with the schedule bench's record and formats ("," thousands, "."
// decimals, month/day/year). Shared by the benchmarks of the details list.
#include "mainwindow/details/calculatedetails.h"
#include "mainwindow/details/schedulebench.h"
#include "mainwindow/details/schedules/schedules.h"
#include "mainwindow/details/scheduletable.h"

inline ScheduleTable RunDailyAnnuity() {
  ScheduleBench bench;
  bench.Term(0.0001, 365, 100);
  bench.cv.InputDefermentPeriods = 1;
  bench.cv.Payment = 10;
  NoScheduleProgress progress;
  return details::RunSchedule(schedules::Annuity, bench.cv, bench.values, bench.startDay, bench.window, progress);
}
