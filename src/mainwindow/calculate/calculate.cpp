#include "mainwindow/calculate/calculate.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculate/assets.h"
#include "mainwindow/calculate/bonds.h"
#include "mainwindow/calculate/dates.h"
#include "mainwindow/calculate/interest.h"
#include "mainwindow/calculate/life.h"
#include "mainwindow/calculate/loans.h"
#include "mainwindow/calculate/miscellaneous.h"
#include "mainwindow/calculate/options.h"
#include "mainwindow/calculate/payments.h"
#include "mainwindow/calculate/rates.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/schedule/schedulework.h"

// The loops of the cases and the engine's searches run to their end without yielding to the
// event loop: every one is bounded (at most 36,500 passes) and ends within milliseconds, and a
// yield would let a keystroke start another calculation while cv is half written.

namespace calculate {

namespace {
struct CaseRow {
  std::int32_t id;
  Case run;
};

// By calculation id; the ids differ, so the order decides nothing.
constexpr CaseRow kCases[] = {
    {Calc::Amortization, Amortization},
    {Calc::RuleOf78, RuleOf78},
    {Calc::Balloon, Balloon},
    {Calc::InterestOnlyLoan, InterestOnlyLoan},
    {Calc::FixedPrincipalLoan, FixedPrincipalLoan},
    {Calc::SinkingFundLoan, SinkingFundLoan},
    {Calc::PrepaidInterestLoan, PrepaidInterestLoan},
    {Calc::ExtraPrincipalPaymentsLoan, ExtraPrincipalPaymentsLoan},
    {Calc::CreditCards, CreditCards},
    {Calc::EquipmentLease, EquipmentLease},
    {Calc::BondPrice, BondPrice},
    {Calc::BondYield, BondYield},
    {Calc::BondBookValue, BondBookValue},
    {Calc::BondDuration, BondDuration},
    {Calc::ZeroBondPrice, ZeroBondPrice},
    {Calc::ZeroBondYield, ZeroBondYield},
    {Calc::Annuity, Annuity},
    {Calc::Perpetuity, Perpetuity},
    {Calc::SavingsGoal, SavingsGoal},
    {Calc::SinkingFund, SinkingFund},
    {Calc::Investments, Investments},
    {Calc::PeriodicWithdrawals, PeriodicWithdrawals},
    {Calc::FractionalWithdrawals, FractionalWithdrawals},
    {Calc::SinglePayment, SinglePayment},
    {Calc::PeriodicPayments, PeriodicPayments},
    {Calc::EffectiveRates, EffectiveRates},
    {Calc::EquivalentRates, EquivalentRates},
    {Calc::PeriodicToAnnualRates, PeriodicToAnnualRates},
    {Calc::Inflation, Inflation},
    {Calc::FindRate, FindRate},
    {Calc::Time, Time},
    {Calc::TermDate, TermDate},
    {Calc::DateSeries, DateSeries},
    {Calc::YearFraction, YearFraction},
    {Calc::PeriodsDays, PeriodsDays},
    {Calc::BankHolidays, BankHolidays},
    {Calc::SimpleInterestDates, SimpleInterestDates},
    {Calc::ActuarialInterestDates, ActuarialInterestDates},
    {Calc::CompoundInterestDates, CompoundInterestDates},
    {Calc::Factors, Factors},
    {Calc::Probability, Probability},
    {Calc::PureEndowmentPremium, PureEndowmentPremium},
    {Calc::PureEndowmentPayment, PureEndowmentPayment},
    {Calc::WholeLifeAnnuityPremium, WholeLifeAnnuityPremium},
    {Calc::WholeLifeAnnuityPayment, WholeLifeAnnuityPayment},
    {Calc::TemporaryLifeAnnuityPremium, TemporaryLifeAnnuityPremium},
    {Calc::TemporaryLifeAnnuityPayment, TemporaryLifeAnnuityPayment},
    {Calc::WholeLifeInsurancePremium, WholeLifeInsurancePremium},
    {Calc::NYearTermInsurance, NYearTermInsurance},
    {Calc::NYearTermEndowment, NYearTermEndowment},
    {Calc::BSOptionPricing, BSOptionPricing},
    {Calc::BSImpliedVolatility, BSImpliedVolatility},
    {Calc::CapitalizedCost, CapitalizedCost},
    {Calc::DepreciationClassic, DepreciationClassic},
    {Calc::DepreciationMACRS, DepreciationMACRS},
};

// Empties the four results as the output reset does, so that no half-written result stands as
// a complete one.
void EmptyResults(WMain& w) {
  for (TBBevelButtonResult& button : w.BevelButtonResult) {
    button.SetResult("");
    button.Refresh();
  }
}

void StartDetails(WMain& w) {
  const std::int32_t id = w.values->Calculation;
  // A later calculation of the first set-up decides alone.
  w.DetailsAfterOpening = false;
  if (!w.values->DetailShown || w.cv->ErrorNegativePayment) return;
  // The waits are for more input: the schedule of the start, when nothing was typed, is shown as
  // soon as the worker has it.
  if (!schedulework::ScheduleWaits(id, w.scheduleJob)) {
    w.CalculateDetails();
  } else if (w.CalculatingAtStart) {
    // The first activation's repeat of the set-up's calculation keeps the set-up's schedule.
    if (w.RepeatsStart) return;
    w.ProgressBarCalculating.start();
    if (w.OpeningWindow)
      w.DetailsAfterOpening = true;
    else
      w.CalculateDetails();
  } else {
    w.WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
    w.ProgressBarCalculating.start();
    w.ComputeAhead();
  }
}

void Tail(WMain& w) {
  for (TBBevelButtonResult& button : w.BevelButtonResult)
    if (!button.Result().empty()) button.SetButtonEnabled(true);
  w.CheckTooBig();
  StartDetails(w);
  if (w.cv->ErrorNegativePayment) w.DetailField.SetVisible(true);
  w.UpdateNow();
  w.DetailString.SetEnabled(true);
  w.cv->ResultsCalculated = true;
}
}  // namespace

Case CaseOf(std::int32_t id) {
  for (const CaseRow& row : kCases)
    if (row.id == id) return row.run;
  return nullptr;
}

void Calculate(WMain& w) {
  w.cv->ErrorNegativePayment = false;
  if (w.InputFilled() && !w.DoingUpdate && !w.IsRestoring) {
    // A schedule started ahead holds the job this calculation replaces.
    if (w.scheduleWork.Busy() && !w.scheduleWork.Released()) w.scheduleWork.Cancel();
    w.InputSave();
    w.SetUpDay = 0;
    bool completed = true;
    if (const Case run = CaseOf(w.values->Calculation)) {
      // No case throws by design; should one (out of memory), the window's handler must not see
      // it: the results are emptied, the tail is skipped and the fields are still redrawn, where
      // letting the exception pass would also skip the redraw and leave half-written results.
      try {
        run(w);
      } catch (...) {
        EmptyResults(w);
        completed = false;
      }
    }
    if (completed) Tail(w);
  }
  w.RefreshFields();
  w.UpdateNow();
}

}  // namespace calculate
