// The handlers of the general option pop-ups, the periods-per-year pop-ups, the variable-interest
// table pop-up and the details triangle.
//
// A handler has up to two branches. The restoring branch (IsRestoring set: a switch, the first
// set-up or a restore of saved inputs selected the row) only brings the window in line with the
// code: captions, field properties, notation; it never saves or restores inputs and never
// calculates. The user branch (IsRestoring clear and, for most handlers, DoingUpdate clear)
// carries the typed inputs across a change of field layout (CarryInputsAcross, in
// wmaincarryinputs.cpp, which the depreciation and life pop-ups share).
//
// A handler whose change shows other inputs (a field appears, goes or changes its meaning)
// resets the outputs before it recalculates: results and details belong to the inputs shown,
// and with the new inputs incomplete they stay empty.
//
// Selecting a row by program raises the pop-up's Change at once, so handlers run nested: the
// extra-payment pop-up raises the payment frequency with IsRestoring set around that one
// selection, and the payment frequency of the date series rebuilds the date-adjustment pop-up.
#include <string>

#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "platform/services.h"
#include "tables/maintable.h"
#include "texts/loadstrings.h"
#include "texts/lochelp.h"

namespace G = MGlobalsAndConstants;

namespace {
// Saved-input slots whose validity the periods pop-ups mark.
constexpr size_t kCompoundingSlot = 1;
constexpr size_t kPaymentSlot = 2;
constexpr std::int32_t kPercent = 0;
// Periods-per-year codes.
constexpr std::int32_t kNever = 0;
constexpr std::int32_t kContinuously = 999;
constexpr std::int32_t kTwiceAMonth = 24;

// Compounding type for the engine: 1 simple, 2 discrete, 3 continuous.
std::int32_t CompoundingTypeOf(std::int32_t periods) {
  if (periods == kNever) return 1;
  if (periods == kContinuously) return 3;
  return 2;
}

// The calculations whose payment frequency changes nothing but the notation.
bool PaymentPeriodsOnlyNotation(std::int32_t id) {
  using namespace Calc;
  switch (id) {
    case CreditCards:
    case PeriodicToAnnualRates:
    case BondPrice:
    case EquipmentLease:
    case Inflation:
    case BondYield:
    case BondBookValue:
    case ZeroBondPrice:
    case ZeroBondYield:
    case Factors:
    case Probability:
    case PureEndowmentPremium:
    case WholeLifeAnnuityPremium:
    case TemporaryLifeAnnuityPremium:
    case PureEndowmentPayment:
    case WholeLifeAnnuityPayment:
    case TemporaryLifeAnnuityPayment:
    case BondDuration: return true;
    default: return false;
  }
}
}  // namespace

void WMain::AttachPopupHandlers() {
  PopupPeriods.Handle(&ChoicePopup::Change, [this](PopupChoices& p) { PopupPeriods_Change(p); });
  PopupDuration.Change.Handle([this] { PopupDuration_Change(); });
  PopupAnnuity.Change.Handle([this] { PopupAnnuity_Change(); });
  PopupGradient.Change.Handle([this] { PopupGradient_Change(); });
  PopupFixedVariableInterest.Change.Handle([this] { PopupFixedVariableInterest_Change(); });
  PopupMainTable.Change.Handle([this] { PopupMainTable_Change(); });
  PopupCreditCardPayment.Change.Handle([this] { PopupCreditCardPayment_Change(); });
  PopupFindRatePayment.Change.Handle([this] { PopupFindRatePayment_Change(); });
  PopupFindValue.Change.Handle([this] { PopupFindValue_Change(); });
  PopupBondCouponFrequency.Change.Handle([this] { PopupBondCouponFrequency_Change(); });
  PopupBondYieldQuote.Change.Handle([this] { PopupBondYieldQuote_Change(); });
  PopupDateAdjustmentDateSeries.Change.Handle([this] { PopupDateAdjustmentDateSeries_Change(); });
  PopupDayCount.Change.Handle([this] { PopupDayCount_Change(); });
  PopupInvestmentOccurs.Change.Handle([this] { PopupInvestmentOccurs_Change(); });
  PopupOptionCallPut.Change.Handle([this] { PopupOptionCallPut_Change(); });
  PopupYearLength.Change.Handle([this] { PopupYearLength_Change(); });
  PopupLoanExtraPmtPPY.Change.Handle([this] { PopupLoanExtraPmtPPY_Change(); });
  PopupArrowDetails.Action.Handle([this] { PopupArrowDetails_Action(); });
  PopupFactorCompoundingType.Change.Handle([this] { PopupFactorCompoundingType_Change(); });
  PopupFactorPaymentType.Change.Handle([this] { PopupFactorPaymentType_Change(); });
  PopupDepreciationType.Change.Handle([this] { PopupDepreciationType_Change(); });
  PopupDepreciationMACRSLife.Change.Handle([this] { PopupDepreciationMACRSLife_Change(); });
  PopupDepreciationMACRSConvention.Change.Handle([this] { PopupDepreciationMACRSConvention_Change(); });
  PopupMACRSStart.Change.Handle([this] { PopupMACRSStart_Change(); });
  PopupLifeAnnuityPPY.Change.Handle([this] { PopupLifeAnnuityPPY_Change(); });
  PopupLifeTableCountry.Change.Handle([this] { PopupLifeTableCountry_Change(); });
  PopupLifeTableYear.Change.Handle([this] { PopupLifeTableYear_Change(); });
  PopupHolidayCountry.Change.Handle([this] { PopupHolidayCountry_Change(); });
}

// Compounding (index 0) or payment (index 1) periods per year.
void WMain::PopupPeriods_Change(PopupChoices& popup) {
  const std::int32_t code = popup.ValueSet;
  const std::int32_t id = values->Calculation;
  if (IsRestoring) {
    if (popup.Index() == 0) {
      values->SavedInputValid[kCompoundingSlot] = true;
      carried.CompoundingType = CompoundingTypeOf(code);
      UpdateNotation();
      return;
    }
    values->SavedInputValid[kPaymentSlot] = true;
    cv->InputPaymentPeriods = code;
    if (id == Calc::EffectiveRates) {
      BevelButtonResult(0).SetNotation("1");
    } else if (id == Calc::EquivalentRates) {
      BevelButtonResult(0).SetNotation(std::to_string(code));
    } else if (id == Calc::DateSeries) {
      DateAdjustmentForPaymentPeriods(code, values->DateAdjustmentDateSeries);
      YearsPeriodsChangeFromPaymentPeriods();
    } else if (!PaymentPeriodsOnlyNotation(id)) {
      YearsPeriodsChangeFromPaymentPeriods();
    }
    return;
  }
  if (DoingUpdate) return;
  if (popup.Index() == 0) {
    carried.CompoundingType = CompoundingTypeOf(code);
    UpdateNotation();
  } else {
    cv->InputPaymentPeriods = code;
    UpdateNotation();
    if (id == Calc::DateSeries) {
      DateAdjustmentForPaymentPeriods(code, PopupDateAdjustmentDateSeries.ValueSet);
      YearsPeriodsChangeFromPaymentPeriods();
    } else if (id != Calc::EffectiveRates && id != Calc::EquivalentRates && id != Calc::PeriodsDays &&
               !PaymentPeriodsOnlyNotation(id)) {
      YearsPeriodsChangeFromPaymentPeriods();
    }
    if (id == Calc::ExtraPrincipalPaymentsLoan) CheckLoanExtraPmtsPopup();
  }
  if (InputFilled()) Calculate();
}

// Twice a month offers only "none" and "end of month"; more often than that, no adjustment at
// all. A rule the new rows lack falls back to the default row.
void WMain::DateAdjustmentForPaymentPeriods(std::int32_t paymentPeriods, std::int32_t rule) {
  PopupChoices& adjust = PopupDateAdjustmentDateSeries;
  if (paymentPeriods > kTwiceAMonth) {
    LabelInput(3).SetVisible(false);
    adjust.SetVisible(false);
    return;
  }
  LabelInput(3).SetVisible(true);
  if (paymentPeriods == kTwiceAMonth)
    adjust.SetupPeriodsAdjustDateSimple();
  else
    adjust.SetupPeriodsAdjustDateExtended();
  adjust.SetValue(rule);
  adjust.SetVisible(true);
}

void WMain::PopupDuration_Change() {
  if (IsRestoring) {
    if (values->DetailShown) DetailChange();
    return;
  }
  if (DoingUpdate) return;
  values->DurationType = PopupDuration.ValueSet;
  YearsPeriodsChangeFromYearsPeriodsInputLabel();
}

void WMain::PopupAnnuity_Change() {
  const auto layout = [this] {
    ChangeFieldProperties();
    ChangeLabels();
  };
  if (IsRestoring) return layout();
  if (DoingUpdate) return;
  CarryInputsAcross(
      {.updating = InputCarry::Updating::AfterSave,
       .outputs = InputCarry::Outputs::ResetAfter,
       .recalculation = InputCarry::Recalculation::InputChanged},
      [this] { values->AnnuityType = PopupAnnuity.ValueSet; }, layout);
}

// The only handler that recalculates while DoingUpdate is set.
void WMain::PopupGradient_Change() {
  const auto store = [this] { values->GradientType = PopupGradient.ValueSet; };
  const auto layout = [this] {
    ChangeFieldProperties();
    ChangeISOCodes();
  };
  if (IsRestoring) {
    store();
    return layout();
  }
  if (!DoingUpdate) {
    CarryInputsAcross({.updating = InputCarry::Updating::Never,
                       .outputs = InputCarry::Outputs::ResetAfter,
                       .recalculation = InputCarry::Recalculation::None},
                      store, layout);
  }
  InputChanged();
}

void WMain::FixedVariableInterestLayout() {
  const bool fixed = values->FixedVariableInterest == 0;
  PopupMainTable.SetVisible(!fixed);
  if (fixed)
    FieldInput(0).Properties(true, false, 0.01, 100, kPercent);
  else
    FieldInput(0).Properties(true, false, 0, 10, kPercent);
}

// Fixed or variable interest of the compound interest between dates: a variable rate is the
// margin added to the rates of the chosen table.
void WMain::PopupFixedVariableInterest_Change() {
  const auto layout = [this] {
    FixedVariableInterestLayout();
    DateProperties(0);
    ChangeISOCodes();
    ChangeNotation();
  };
  if (IsRestoring) return layout();
  if (DoingUpdate) return;
  CarryInputsAcross(
      {.updating = InputCarry::Updating::AfterSave,
       .outputs = InputCarry::Outputs::ResetBefore,
       .recalculation = InputCarry::Recalculation::CalculateIfFilled,
       .restoreFocus = true},
      [this] {
        InputClear();
        PopupMainTableSetup();
        values->FixedVariableInterest = PopupFixedVariableInterest.ValueSet;
      },
      layout);
}

// The dates stay in their fields across the change of the span the table covers; the handler
// does not calculate. A missing or damaged table is reported by the table reader.
// The switch to a variable rate refills this pop-up while it has the inputs cleared and set
// aside (DoingUpdate set): the selection then leaves the dates to that switch, which writes
// them back itself. Keeping the empty fields aside here would write them over the dates the
// user typed, in this calculation and in every other that shows the same dates.
void WMain::PopupMainTable_Change() {
  if (PopupMainTable.ListIndex() < 0) return;
  // Before any table was chosen the document names none: there is nothing to read, and the table
  // check would report the empty name as an invalid file name.
  if (IsRestoring) {
    InputSaveDates(false);
    const std::string& name = values->MainWindowInterestTablename;
    if (!name.empty() && MTables::ValidTable(tables_, name)) mainTable.ReadMainTable(name, tables_);
    DateProperties(0);
    return;
  }
  values->MainWindowInterestTablename = mainTableRows.Name(PopupMainTable.ListIndex());
  const bool keepDates = !DoingUpdate;
  if (keepDates) InputSaveDates(false);
  mainTable.ReadMainTable(values->MainWindowInterestTablename, tables_);
  DateProperties(0);
  if (keepDates) InputRestoreDates();
}

// Payments as a percentage of the balance or as an amount: the typed payment is checked again
// against the limits of its new kind, the caret after its last character.
void WMain::PopupCreditCardPayment_Change() {
  const auto layout = [this] {
    ChangeFieldProperties();
    ChangeLabels();
    ChangeISOCodes();
  };
  if (IsRestoring) return layout();
  if (DoingUpdate) return;
  CarryInputsAcross(
      {.updating = InputCarry::Updating::LayoutOnly,
       .outputs = InputCarry::Outputs::Kept,
       .recalculation = InputCarry::Recalculation::None},
      [this] { values->CreditCardPaymentType = PopupCreditCardPayment.ValueSet; }, layout);
  OTEditNumberField& payment = FieldInput(4);
  payment.SetText(payment.Text());
  payment.SetSelStart(payment.Length());
  OutputReset();
  InputChanged();
}

void WMain::PopupFindRatePayment_Change() {
  const auto store = [this] { values->FindRatePaymentType = PopupFindRatePayment.ValueSet; };
  if (IsRestoring) return store();
  if (DoingUpdate) return;
  CarryInputsAcross({.updating = InputCarry::Updating::AfterSave,
                     .outputs = InputCarry::Outputs::ResetAfter,
                     .recalculation = InputCarry::Recalculation::InputChanged},
                    store, [this] {
                      ChangeFieldProperties();
                      ChangeLabels();
                      ChangePopups();
                    });
}

void WMain::PopupFindValue_Change() {
  const auto store = [this] { values->FindValueType = PopupFindValue.ValueSet; };
  const auto layout = [this] {
    ChangeFieldProperties();
    ChangeLabels();
  };
  if (IsRestoring) {
    store();
    return layout();
  }
  if (DoingUpdate) return;
  CarryInputsAcross({.updating = InputCarry::Updating::AfterSave,
                     .outputs = InputCarry::Outputs::ResetAfter,
                     .recalculation = InputCarry::Recalculation::InputChanged},
                    store, layout);
}

// Coupons per year, shown as the notation of the yield and of the coupon rate.
void WMain::PopupBondCouponFrequency_Change() {
  if (!IsRestoring && DoingUpdate) return;
  values->BondCouponFrequency = PopupBondCouponFrequency.ValueSet;
  const std::string frequency = std::to_string(values->BondCouponFrequency);
  Notation(3).SetText(frequency);
  Notation(0).SetText(frequency);
  if (IsRestoring) return;
  if (InputFilled()) Calculate();
}

// Tests only DoingUpdate: a restore that selects a row runs the whole change.
void WMain::PopupBondYieldQuote_Change() {
  if (DoingUpdate) return;
  CarryInputsAcross(
      {.updating = InputCarry::Updating::AfterSave,
       .outputs = InputCarry::Outputs::ResetAfter,
       .recalculation = InputCarry::Recalculation::Calculate},
      [this] { values->BondYieldQuote = PopupBondYieldQuote.ValueSet; },
      [this] {
        ChangeFieldProperties();
        ChangeLabels();
      });
}

// Tests no flag.
void WMain::PopupDateAdjustmentDateSeries_Change() {
  values->DateAdjustmentDateSeries = PopupDateAdjustmentDateSeries.ValueSet;
  if (InputFilled()) Calculate();
}

void WMain::PopupDayCount_Change() {
  if (IsRestoring || DoingUpdate) return;
  values->DayCountMethod = PopupDayCount.ValueSet;
  if (InputFilled()) Calculate();
}

void WMain::PopupInvestmentOccurs_Change() {
  const auto layout = [this] {
    ChangeFieldProperties();
    ChangeLabels();
    ChangeISOCodes();
  };
  if (IsRestoring) return layout();
  if (DoingUpdate) return;
  CarryInputsAcross(
      {.updating = InputCarry::Updating::AfterSave,
       .outputs = InputCarry::Outputs::Kept,
       .recalculation = InputCarry::Recalculation::InputChanged},
      [this] { values->InvestmentOccurs = PopupInvestmentOccurs.ValueSet; }, layout);
}

void WMain::PopupOptionCallPut_Change() {
  if (IsRestoring || DoingUpdate) return;
  CarryInputsAcross({.updating = InputCarry::Updating::Never,
                     .outputs = InputCarry::Outputs::Kept,
                     .recalculation = InputCarry::Recalculation::CalculateIfFilled},
                    [this] { values->OptionCallPut = PopupOptionCallPut.ValueSet; }, {});
}

void WMain::PopupYearLength_Change() {
  if (IsRestoring || DoingUpdate) return;
  values->YearLength = PopupYearLength.ValueSet;
  UpdateNotation();
  if (InputFilled()) Calculate();
}

// Extra principal payments are never more frequent than the payments: choosing a higher
// frequency raises the payment frequency to it, with a beep. The check in the other direction
// is CheckLoanExtraPmtsPopup, run when the payment frequency drops.
// While a switch restores the calculation, the payment frequency in the record is still that of
// the calculation being left (none at start-up): the first selection of the stored frequency
// compared with it would beep and raise the payment frequency for nothing, and end the switch's
// restoring early. The switch checks the pair itself once 49's own frequency is restored.
void WMain::PopupLoanExtraPmtPPY_Change() {
  if (PopupLoanExtraPmtPPY.ListIndex() < 0) return;
  const std::int32_t code = PopupLoanExtraPmtPPY.ValueSet;
  values->LoanExtraPmtPPY = code;
  if (!IsRestoring && cv->InputPaymentPeriods < code) {
    platform::Beep();
    IsRestoring = true;
    PopupPeriods(1).SetValue(code);
    IsRestoring = false;
  }
  if (InputFilled() && !DoingUpdate) Calculate();
}

// Every way of opening or closing the details ends here: a click on the triangle, the Show/Hide
// Details command, a switch of calculation.
void WMain::PopupArrowDetails_Action() {
  const bool show = PopupArrowDetails.Value();
  DetailShow(show);
  PopupArrowDetails.SetVisible(HasSchedule);
  if (values->DetailShown) {
    PopupArrowDetails.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::ClickHideDetails()));
  } else {
    PopupArrowDetails.SetHelpTag(LoadStrings::SetHelpTag(LocHelp::ClickShowDetails()));
    DetailField.SetHasFocus(false);
    InputRestoreFocusField();
  }
  // A schedule still waiting for its 500 ms fills nothing once the details are closed; its
  // progress bar would spin over the details caption until the next switch.
  if (!show && WaitDetailCalculate.Mode() != platform::Timer::ModeOff) {
    WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
    ProgressBarCalculating.done();
  }
  UpdateNow();
}
