#include "mainwindow/details/calculatedetails.h"

#include <cstddef>

#include "controls/convert.h"
#include "controls/startvalues.h"
#include "dates/dateglobals.h"
#include "dates/daynumbers.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/schedules/schedules.h"
#include "mainwindow/memory/savedinputslots.h"
#include "prefs/prefsglobals.h"

namespace details {

namespace {
// Application state flag: the current calculation has a schedule.
constexpr std::size_t kHasSchedule = 2;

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
    {Calc::Amortization, schedules::Amortization},
    {Calc::RuleOf78, schedules::RuleOf78},
    {Calc::Balloon, schedules::Balloon},
    {Calc::InterestOnlyLoan, schedules::InterestOnlyLoan},
    {Calc::FixedPrincipalLoan, schedules::FixedPrincipalLoan},
    {Calc::PrepaidInterestLoan, schedules::PrepaidInterestLoan},
    {Calc::ExtraPrincipalPaymentsLoan, schedules::ExtraPrincipalPaymentsLoan},
    {Calc::SinkingFundLoan, schedules::SinkingFundLoan},
    {Calc::EquipmentLease, schedules::EquipmentLease},
    {Calc::FractionalWithdrawals, schedules::FractionalWithdrawals},
    {Calc::Investments, schedules::Investments},
    {Calc::Perpetuity, schedules::Perpetuity},
    {Calc::CreditCards, schedules::CreditCards},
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

// The steps of the other folders, reached through the window.
class WindowSeam final : public ScheduleSeam {
public:
  explicit WindowSeam(WMain& w) : w_(w) {}
  void DetailSetup(std::int32_t rows) override { w_.DetailSetup(rows); }
  void UpdatePeriodsDatesRow(std::int32_t row, const std::string& date, const std::string& period) override {
    w_.UpdatePeriodsDatesRow(row, date, period);
  }
  void ShowPeriodsDates(std::int32_t choice) override { w_.ShowPeriodsDates(choice); }

private:
  WMain& w_;
};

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

void CalculateDetails(WMain& w) {
  if (gRunning) return;
  const RunMark mark;
  MDates::SetupToday();
  const std::int32_t startDay = ScheduleStartDay(*w.values, MGlobalsAndConstants::gToday);
  if (!MGlobalsAndConstants::gState[kHasSchedule]) return;

  if (const ScheduleBody body = ScheduleBodyOf(w.values->Calculation)) {
    WindowSeam seam(w);
    ScheduleContext context{*w.cv, *w.values, w.DetailField, w.DetailPeriodsDates, w.ProgressBarCalculating, seam,
                            startDay, {}};
    for (int k = 0; k < 2; ++k) context.window.dateDays[k] = w.FieldDate(k).DayNumber;
    for (int k = 0; k < 4; ++k) context.window.results[k] = w.BevelButtonResult(k).Result();
    const PopupChoices& compounding = w.PopupPeriods(0);
    for (int row = 0; row < compounding.ListCount(); ++row) {
      const auto at = static_cast<std::size_t>(row);
      context.window.compoundingRows.emplace_back(compounding.List(row),
                                                  at < compounding.Values.size() ? compounding.Values[at] : 0);
    }
    body(context);
  }
  w.WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
  w.Calculating(false);
  w.ProgressBarCalculating.done();
  w.DetailField.Touch();
}

}  // namespace details
