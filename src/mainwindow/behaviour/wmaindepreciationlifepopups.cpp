// The handlers of the pop-ups of the compound-interest factors (32), depreciation (28, 33), the
// life calculations and the bank holidays (47). They keep the rules of the general option
// pop-ups (wmainoptionpopups.cpp): the two flags, the nested runs, the three recalculations.
#include <string>

#include "dates/bankholidays.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/macrscodes.h"
#include "texts/locwindowmain.h"

namespace G = MGlobalsAndConstants;

// With incomplete inputs no calculation lays out the result rows, so the handler does.
void WMain::FactorsChanged() {
  if (!InputFilled()) ChangeLabelsFactors(values->FactorCompoundingType, values->FactorPaymentTypeValue);
  if (values->DetailShown) DetailChange();
  Calculate();
}

void WMain::PopupFactorCompoundingType_Change() {
  if (IsRestoring || DoingUpdate) return;
  values->FactorCompoundingType = PopupFactorCompoundingType.ValueSet;
  LabelInput(0).SetText(values->FactorCompoundingType == 0 ? LocWindowMain::EffectivePeriodicRate()
                                                           : LocWindowMain::NominalAnnualRate());
  FactorsChanged();
}

void WMain::PopupFactorPaymentType_Change() {
  if (IsRestoring || DoingUpdate) return;
  values->FactorPaymentTypeValue = PopupFactorPaymentType.ValueSet;
  FactorsChanged();
}

// Classic methods change the fields; the MACRS methods change the pop-ups of recovery period,
// convention and start. The results of the method before go at once: the new method's inputs
// may be incomplete (an empty factor), and its results come only from its own inputs.
void WMain::PopupDepreciationType_Change() {
  const std::int32_t id = values->Calculation;
  if (IsRestoring) {
    if (id == Calc::DepreciationMACRS) PopupMACRSSetup();
    return;
  }
  if (DoingUpdate) return;
  if (id == Calc::DepreciationClassic) {
    CarryInputsAcross(
        {.updating = InputCarry::Updating::AfterSave,
         .outputs = InputCarry::Outputs::Kept,
         .recalculation = InputCarry::Recalculation::None,
         .restoreFocus = true},
        [this] { values->DepreciationTypeClassic = PopupDepreciationType.ValueSet; },
        [this] {
          ChangeFieldProperties();
          ChangeLabels();
          ChangeISOCodes();
          ChangeNotation();
          InputClear();
        });
  } else if (id == Calc::DepreciationMACRS) {
    values->DepreciationTypeMACRS = PopupDepreciationType.ValueSet;
    PopupMACRSSetup();
  }
  OutputReset();
  InputChanged();
}

// Each MACRS method remembers its own recovery period, which its set-up selects again.
void WMain::PopupDepreciationMACRSLife_Change() {
  if (IsRestoring || DoingUpdate) return;
  const std::int32_t life = PopupDepreciationMACRSLife.ValueSet;
  switch (values->DepreciationTypeMACRS) {
    case MACRS::kDB200: values->DepreciationMACRSLife200 = life; break;
    case MACRS::kDB150: values->DepreciationMACRSLife150 = life; break;
    case MACRS::kStraightLine: values->DepreciationMACRSLifeADS = life; break;
    case MACRS::kRealProperty: values->DepreciationMACRSLifeGDS = life; break;
    default: break;
  }
  values->DepreciationMACRSLife = life;
  if (InputFilled()) Calculate();
}

// Mid-quarter asks in which quarter the asset was placed in use; mid-year asks nothing.
void WMain::PopupDepreciationMACRSConvention_Change() {
  if (IsRestoring) {
    values->DepreciationMACRSConvention = PopupDepreciationMACRSConvention.ValueSet;
    return;
  }
  if (DoingUpdate) return;
  values->DepreciationMACRSConvention = PopupDepreciationMACRSConvention.ValueSet;
  if (values->DepreciationMACRSConvention == MACRS::kMidYear) {
    LabelInput(4).SetText("");
    PopupMACRSStart.SetVisible(false);
  } else if (values->DepreciationMACRSConvention == MACRS::kMidQuarter) {
    LabelInput(4).SetText(LocWindowMain::PlacedInUseIn());
    PopupMACRSStart.SetupPeriodsDepreciationMACRSStartQuarter();
    PopupMACRSStart.SetValue(values->DepreciationMACRSStartQuarter);
  }
  if (InputFilled()) Calculate();
}

// Real property starts in a month, the other methods in a quarter.
void WMain::PopupMACRSStart_Change() {
  if (IsRestoring || DoingUpdate) return;
  if (values->DepreciationTypeMACRS == MACRS::kRealProperty)
    values->DepreciationMACRSStartMonth = PopupMACRSStart.ValueSet;
  else
    values->DepreciationMACRSStartQuarter = PopupMACRSStart.ValueSet;
  if (InputFilled()) Calculate();
}

// Tests no flag: a restore that selects the frequency rescales the typed amount as well. The
// payment of 36 and 37 is rescaled from the frequency the pop-up showed until this change, so
// every change records its frequency, whichever calculation the pop-up shows it in.
void WMain::PopupLifeAnnuityPPY_Change() {
  if (PopupLifeAnnuityPPY.ListIndex() < 0) return;
  values->LifeAnnuityPPY = PopupLifeAnnuityPPY.ValueSet;
  switch (values->Calculation) {
    case Calc::WholeLifeAnnuityPremium: ChangeLifeAnnuityAmount(4); break;
    case Calc::TemporaryLifeAnnuityPremium: ChangeLifeAnnuityAmount(3); break;
    case Calc::WholeLifeAnnuityPayment:
    case Calc::TemporaryLifeAnnuityPayment:
      ChangeLifeAnnuityResultLabel();
      carried.LastLifeAnnuityPPY = values->LifeAnnuityPPY;
      break;
    default: carried.LastLifeAnnuityPPY = values->LifeAnnuityPPY; break;
  }
  if (InputFilled()) Calculate();
}

// Tests no flag. The year pop-up's selection runs its own handler, which stores and reads the
// table.
void WMain::PopupLifeTableCountry_Change() {
  PopupLifeTableYear.SetupCountry(PopupLifeTableCountry.CountryIDSet);
  SetYearFromCountry(values->MainWindowLifeTableName);
}

void WMain::PopupLifeTableYear_Change() {
  if (PopupLifeTableYear.ListIndex() < 0) return;
  if (DoingUpdate) return;
  values->MainWindowLifeTableName = PopupLifeTableYear.TableSet;
  ReadLifeTable();
  if (InputFilled()) Calculate();
}

// The holiday country is kept in the preferences, not in the document values; its
// rows are the calendar's countries in the order of CountryKeys. With no row selected the
// country stays as it was.
void WMain::PopupHolidayCountry_Change() {
  if (IsRestoring || DoingUpdate) return;
  const int row = PopupHolidayCountry.ListIndex();
  if (cv->BankHolidays && row >= 0 && static_cast<size_t>(row) < cv->BankHolidays->CountryKeys.size())
    Prefs().holidayCountryKey = cv->BankHolidays->CountryKeys[static_cast<size_t>(row)];
  if (InputFilled()) Calculate();
}
