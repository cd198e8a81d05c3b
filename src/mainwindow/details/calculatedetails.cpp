#include "mainwindow/details/calculatedetails.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "base/convert.h"
#include "base/startvalues.h"
#include "dates/dateglobals.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/details/detailwidths.h"
#include "mainwindow/details/schedulelistrows.h"
#include "mainwindow/details/schedules/schedules.h"
#include "mainwindow/memory/savedinputslots.h"
#include "platform/services.h"

namespace details {

namespace {
bool gRunning = false;
const platform::StartValues kDetailsStart{gRunning};

struct BodyRow {
  std::int32_t id;
  ScheduleBody body;
};

// By calculation id; every id occurs once.
constexpr BodyRow kBodies[] = {
    {Calc::EffectiveRates, schedules::EffectiveRates},
    {Calc::SinglePayment, schedules::SinglePayment},
    {Calc::PeriodicPayments, schedules::PeriodicPayments},
    {Calc::Annuity, schedules::Annuity},
    {Calc::SinkingFund, schedules::SinkingFund},
    {Calc::FractionalWithdrawals, schedules::FractionalWithdrawals},
    {Calc::Investments, schedules::Investments},
    {Calc::Perpetuity, schedules::Perpetuity},
    {Calc::SavingsGoal, schedules::SavingsGoal},
    {Calc::PeriodicWithdrawals, schedules::PeriodicWithdrawals},
    {Calc::ActuarialInterestDates, schedules::InterestDates},
    {Calc::SimpleInterestDates, schedules::InterestDates},
    {Calc::BSOptionPricing, schedules::OptionGreeks},
    {Calc::Factors, schedules::FactorTable},
    {Calc::CompoundInterestDates, schedules::CompoundInterestDates},
    {Calc::DepreciationClassic, schedules::DepreciationClassic},
    {Calc::DepreciationMACRS, schedules::DepreciationMACRS},
    {Calc::BondBookValue, schedules::BondBookValue},
    {Calc::BondDuration, schedules::BondDuration},
    {Calc::DateSeries, schedules::DateSeries},
    {Calc::YearFraction, schedules::YearFractions},
    {Calc::PeriodsDays, schedules::PeriodsDays},
    {Calc::BankHolidays, schedules::BankHolidays},
};

// What the window shows that a few schedules read.
WindowReadings ReadWindow(WMain& w) {
  WindowReadings readings;
  for (int k = 0; k < 2; ++k) readings.dateDays[k] = w.FieldDate(k).DayNumber;
  readings.rateTable = w.mainTable;
  for (int k = 0; k < 4; ++k) readings.results[k] = w.BevelButtonResult(k).Result();
  const PopupChoices& compounding = w.PopupPeriods(0);
  for (int row = 0; row < compounding.ListCount(); ++row) {
    const auto at = static_cast<std::size_t>(row);
    readings.compoundingRows.emplace_back(compounding.List(row),
                                          at < compounding.Values.size() ? compounding.Values[at] : 0);
  }
  readings.holidayCountryKey = w.Prefs().holidayCountryKey;
  return readings;
}

// Marks the run for its whole length, also when a body throws.
class RunMark {
public:
  RunMark() { gRunning = true; }
  ~RunMark() { gRunning = false; }
  RunMark(const RunMark&) = delete;
  RunMark& operator=(const RunMark&) = delete;
};
}  // namespace

std::int32_t ScheduleStartDay(const CXDocValues& values, std::int32_t today) {
  if (values.UseToday) return today;
  const auto slot = static_cast<std::size_t>(Slot::ScheduleStartDate);
  if (slot < values.SavedInputValid.size() && slot < values.SavedInput.size() && values.SavedInputValid[slot])
    return platform::CInt32(values.SavedInput[slot]);
  return today;
}

ScheduleBody ScheduleBodyOf(std::int32_t id) {
  for (const BodyRow& row : kBodies)
    if (row.id == id) return row.body;
  return nullptr;
}

bool ScheduleRunning() { return gRunning; }

namespace {
// The heading of column 1 follows a choice the schedule made.
void FollowChosenColumn(ScheduleTable& table, const CXDocValues& values) {
  if (table.FirstColumnChosen() && table.ColumnCount() > 0) {
    if (auto heading = ChosenFirstHeading(table.FirstColumnChoice(), values.Calculation, values.DurationType))
      table.SetHeading(0, std::move(*heading));
  }
}
}  // namespace

ScheduleTable RunScheduleJob(const ScheduleJob& job, const CXCalcValues& cv, const CXDocValues& values,
                             std::int32_t startDay, ScheduleProgress& progress) {
  ScheduleTable table;
  table.SetColumns(ScheduleColumns(cv, values));
  table.SetFirstColumnChoice(cv.ShowPeriodsDates);
  ProgressBarRun run(progress);
  table.SetRows(job.rows({startDay, values.DateAdjustmentDetails, cv.ShowPeriodsDates}, run));
  FollowChosenColumn(table, values);
  return table;
}

ScheduleTable RunSchedule(ScheduleBody body, CXCalcValues& cv, const CXDocValues& values, std::int32_t startDay,
                          WindowReadings window, ScheduleProgress& progress) {
  ScheduleTable table;
  table.SetColumns(ScheduleColumns(cv, values));
  table.SetFirstColumnChoice(cv.ShowPeriodsDates);
  ScheduleContext context{cv, values, table, progress, startDay, std::move(window)};
  body(context);
  FollowChosenColumn(table, values);
  return table;
}

void ShowScheduleInLists(WMain& w, ScheduleTable table) {
  const std::int32_t refused = table.RefusedWrites();
  const bool chosen = table.FirstColumnChosen();
  const std::int32_t choice = table.FirstColumnChoice();
  if (table.RowsSet()) {
    // Nothing runs between the table's replacement and the lists' new rows, so no list reads
    // the new table with the selection of the old one.
    w.DetailSchedule = std::move(table);
    w.DetailField.SetRows(std::make_shared<ScheduleListRows>(w.DetailSchedule));
    w.DetailPeriodsDates.SetRows(std::make_shared<SchedulePeriodsDatesRows>(w.DetailSchedule));
  }
  for (std::int32_t k = 0; k < refused; ++k) platform::Beep();
  if (chosen) w.ShowPeriodsDates(choice);
}

void CalculateDetails(WMain& w) {
  if (gRunning) return;
  const RunMark mark;
  MDates::SetupToday();
  const std::int32_t startDay = ScheduleStartDay(*w.values, MGlobalsAndConstants::gToday);
  if (!w.HasSchedule) return;

  if (w.scheduleJob.For(w.values->Calculation)) {
    ProgressBarSteps progress(w.ProgressBarCalculating);
    ShowScheduleInLists(w, RunScheduleJob(w.scheduleJob, *w.cv, *w.values, startDay, progress));
  } else if (const ScheduleBody body = ScheduleBodyOf(w.values->Calculation)) {
    ProgressBarSteps progress(w.ProgressBarCalculating);
    ShowScheduleInLists(w, RunSchedule(body, *w.cv, *w.values, startDay, ReadWindow(w), progress));
  }
  w.WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
  w.Calculating(false);
  w.ProgressBarCalculating.done();
  w.DetailField.Touch();
}

}  // namespace details
