// The help tags that the window writes when the pointer enters a control: each is built anew from
// the catalogue and the window's state at that moment (the calculation, an option of another
// pop-up, the limits a field has then), so it describes the control as the user finds it. The
// header buttons pass the event on only while the window is in front.
#include <string>
#include <utility>
#include <vector>

#include "formatting/standardstrings.h"
#include "mainwindow/behaviour/helptag.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/form/mminmax.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"
#include "texts/locmenucalculation.h"

namespace {
using Text = std::string (*)(std::string_view);

// The MACRS method whose start is a month: straight line for real property.
constexpr std::int32_t kMACRSRealProperty = 13;

// Factor groups of calculation 32.
constexpr std::int32_t kSinglePayment = 0;
constexpr std::int32_t kUniformSeries = 1;
constexpr std::int32_t kArithmeticGradient = 2;

void SetTag(platform::Control& control, const std::string& text) { control.SetHelpTag(LoadStrings::SetHelpTag(text)); }

// The factor that result button `index` shows in calculation 32, by factor group.
Text FactorName(std::int32_t group, std::int32_t index) {
  struct Row {
    std::int32_t group, index;
    Text name;
  };
  static const Row rows[] = {
      {kSinglePayment, 0, LocHelp::FactorSPPV},      {kSinglePayment, 1, LocHelp::FactorSPFV},
      {kUniformSeries, 0, LocHelp::FactorUSCR},      {kUniformSeries, 1, LocHelp::FactorUSPV},
      {kUniformSeries, 2, LocHelp::FactorUSSF},      {kUniformSeries, 3, LocHelp::FactorUSFV},
      {kArithmeticGradient, 0, LocHelp::FactorAGUS}, {kArithmeticGradient, 1, LocHelp::FactorAGPV},
  };
  for (const Row& r : rows)
    if (r.group == group && r.index == index) return r.name;
  return nullptr;
}
}  // namespace

void WMain::AttachHelpTagHandlers() {
  const std::vector<std::pair<platform::Control*, Text>> fixed{
      {&OTButtonLeft, LocHelp::SwitchPrecedingCalculation},
      {&OTButtonRight, LocHelp::SwitchFollowingCalculation},
      {&OTButtonClear, LocHelp::ClearInput},
      {&PopupFixedVariableInterest, LocHelp::SelectFixedOrVariableInterest},
      {&PopupDuration, LocHelp::SelectYearsPeriods},
      {&PopupAnnuity, LocHelp::SelectAnnuityInput},
      {&PopupGradient, LocHelp::SelectPaymentType},
      {&PopupMainTable, LocHelp::SelectVariableInterestTable},
      {&PopupCreditCardPayment, LocHelp::SelectLoanPaymentType},
      {&PopupFindRatePayment, LocHelp::SelectLoanPaymentType},
      {&PopupFindValue, LocHelp::SelectValueType},
      {&PopupBondCouponFrequency, LocHelp::SelectCouponFrequency},
      {&PopupBondYieldQuote, LocHelp::SelectYieldOrQuote},
      {&PopupInvestmentOccurs, LocHelp::SelectWhenInvestmentsOccur},
      {&PopupFactorCompoundingType, LocHelp::SelectCompoundingType},
      {&PopupFactorPaymentType, LocHelp::SelectFactorType},
      {&PopupDepreciationType, LocHelp::SelectDepreciationMethod},
      {&PopupDepreciationMACRSLife, LocHelp::SelectMACRSPropertyClass},
      {&PopupDepreciationMACRSConvention, LocHelp::SelectMACRSConvention},
      {&PopupLifeAnnuityPPY, LocHelp::SelectPaymentFrequency},
      {&PopupLoanExtraPmtPPY, LocHelp::SelectExtraPaymentFrequency},
  };
  for (const auto& [control, text] : fixed)
    control->MouseEnter.Handle([control = control, text = text] { SetTag(*control, text({})); });
  OTButtonHelp.MouseEnter.Handle([this] { OTButtonHelp_MouseEnter(); });
  PopupMACRSStart.MouseEnter.Handle([this] { PopupMACRSStart_MouseEnter(); });
  LabelFocus.MouseEnter.Handle([this] { LabelFocus_MouseEnter(); });
  FieldInput.Handle(&platform::Control::MouseEnter, [this](OTEditNumberField& f) { FieldInput_MouseEnter(f); });
  FieldDate.Handle(&platform::Control::MouseEnter, [this](OTEditDateField& f) { FieldDate_MouseEnter(f); });
  PopupPeriods.Handle(&platform::Control::MouseEnter, [this](PopupChoices& p) { PopupPeriods_MouseEnter(p); });
  BevelButtonResult.Handle(&platform::Control::MouseEnter,
                           [this](TBBevelButtonResult& b) { BevelButtonResult_MouseEnter(b); });
  BevelButtonResult.Handle(&TBBevelButtonResult::Action,
                           [this](TBBevelButtonResult& b) { BevelButtonResult_Action(b); });
}

void WMain::OTButtonHelp_MouseEnter() {
  SetTag(OTButtonHelp, LocHelp::OpenHelpPageFor() + LocMenuCalculation::LocCalculationName(values->Calculation));
}

void WMain::PopupMACRSStart_MouseEnter() {
  SetTag(PopupMACRSStart, values->DepreciationTypeMACRS == kMACRSRealProperty ? LocHelp::SelectMACRSMonthFirstUse()
                                                                              : LocHelp::SelectMACRSQuarterFirstUse());
}

void WMain::LabelFocus_MouseEnter() { DisplayFocusData(); }

// The bank holidays' field takes a year: its limits are the years of the holiday tables, written
// without a thousands separator.
void WMain::FieldInput_MouseEnter(OTEditNumberField& field) {
  if (values->Calculation == Calc::BankHolidays)
    SetTag(field, LocHelp::EnterValueFrom() + std::to_string(MMinMax::kBankHolidayMinYear) + LocHelp::ToSpaces() +
                      std::to_string(MMinMax::kBankHolidayMaxYear));
  else
    helptags::SetLimitsHelpTag(field);
}

// Two lines: the break comes before " to ".
void WMain::FieldDate_MouseEnter(OTEditDateField& field) {
  SetTag(field, LocHelp::EnterDateFrom() + field.MinimumString + StandardStrings::sCR() + LocHelp::ToSpaces() +
                    field.MaximumString + LocHelp::YearDigits());
}

// Periods and Days (46) offers the periods-per-year list in PopupPeriods(0), as 3 and 29 do in
// PopupPeriods(1): its tag says so.
void WMain::PopupPeriods_MouseEnter(PopupChoices& popup) {
  const std::int32_t calculation = values->Calculation;
  if (popup.Index() == 0) {
    SetTag(popup,
           calculation == Calc::PeriodsDays ? LocHelp::SelectPeriodsPerYear() : LocHelp::SelectCompoundingPeriods());
  } else if (calculation == Calc::EquivalentRates) {
    SetTag(popup, LocHelp::SelectCompoundingPeriods());
  } else if (calculation == Calc::SinglePayment || calculation == Calc::DateSeries) {
    SetTag(popup, LocHelp::SelectPeriodsPerYear());
  } else {
    SetTag(popup, LocHelp::SelectPaymentFrequency());
  }
}

void WMain::BevelButtonResult_MouseEnter(TBBevelButtonResult& button) {
  const Text factor =
      values->Calculation == Calc::Factors ? FactorName(values->FactorPaymentTypeValue, button.Index()) : nullptr;
  SetTag(button, factor ? factor({}) + StandardStrings::sCR() + LocHelp::Copy() : LocHelp::Copy());
}
