// The window's life: opening on the stored calculation, activation and deactivation, closing
// (which quits the application) and resizing.
//
// While another window is active the window shows it: the header and result buttons are drawn
// disabled, the title's shadow is hidden, and DeActivated keeps edits made through other windows
// from clearing the results. Coming back brings everything up to date that may have changed
// meanwhile: the currency (after the preferences were saved), the rate tables of the tables
// folder, the life-table files, and today's date.
#include <utility>

#include "app/menubar.h"
#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "dates/bankholidays.h"
#include "dates/dateglobals.h"
#include "dates/daynumbers.h"
#include "formatting/globalsandconstants.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "platform/services.h"
#include "prefs/savedfilealerts.h"
#include "tables/tablesfolder.h"
#include "texts/locmenucalculation.h"
#include "texts/locmenus.h"
#include "widgets/bundledbankholidays.h"
#include "widgets/loadpictures.h"
#include "widgets/malerts.h"
#include "widgets/menuicons.h"
#include "widgets/platformrequests.h"

namespace G = MGlobalsAndConstants;

namespace {

// The group pictures of the Calculation menu.
constexpr std::int32_t kGroupIconSize = 12;
// Table alert: no valid table was found and a new default table has been created.
constexpr std::int32_t kNoTableAlert = 22;
// Life-table alert: no life tables, the life calculations are disabled.
constexpr std::int32_t kNoLifeTablesAlert = 1;

void SetMenuText(Menu& bar, const char* item, const std::string& text) {
  if (platform::MenuItem* found = bar.Find(item)) found->SetText(text);
}
}  // namespace

void WMain::Event_Open() {
  cv = std::make_unique<CXCalcValues>();
  values = std::make_unique<CXDocValues>(this, Prefs().documentDefaults);
  if (opening_ == Opening::RecordsOnly) return;
  values->SavePlistToValues(Application().Currencies());
  if (IsALifeCalc(values->Calculation) && !lifeTables_.CanDoLifeTableCalcs) {
    MAlerts::ShowLifeTableAlert(kNoLifeTablesAlert);
    values->Calculation = Calc::Amortization;
  }
  isInitializing = true;
  Initialisation();
  // The window opens hidden and the application shows and selects it once it is set up; a
  // hidden window brought to the front would be activated while nobody sees it.
  if (Visible()) MCarbonDeclares::CDSelectWindow(*this);
}

void WMain::Initialisation() {
  LastCurrency = MCurrencies::gCurrency;
  LanguageSpecific();
  WindowPosition();
  // The form opens the details area with the triangle open.
  if (values->DetailShown) {
    DetailString.SetVisible(true);
    SetMenuText(Application().MenuBar(), "CalculationDetail", LocMenuCalculation::HideDetails());
  } else {
    PopupArrowDetails.SetValue(false);
    DetailShow(false);
    DetailString.SetVisible(false);
    SetMenuText(Application().MenuBar(), "CalculationDetail", LocMenuCalculation::ShowDetails());
  }
  cv->ShowPeriodsDates = 0;
  cv->BankHolidays = BundledBankHolidays();
  cv->BankHolidays->FillCountryKeyNameArrays();
  // Nothing stored (a first start) or an id that names no calculation.
  if (UnknownCalculation(values->Calculation)) values->Calculation = Calc::CapitalizedCost;
  // The fields are still empty: the first switch must not save them over the stored inputs.
  IsRestoring = true;
  CalculatingAtStart = true;
  OpeningWindow = true;
  ChangeCalculation(values->Calculation);
  ButtonCalcsInitialize();
  HeaderButtonsEnabled(true);
  MenuGroupDeselectedPicture = MenuIcons::IconName(LoadPictures::Picture{}, kGroupIconSize, kGroupIconSize);
  MenuGroupSelectedPicture = MenuIcons::IconName(LoadPictures::GetGroupMenuIcon().value_or(LoadPictures::Picture{}),
                                                 kGroupIconSize, kGroupIconSize);
  MenuChange("Calculation");
  // Recalculates, as a change of the rounding does: at once, as the switch did.
  RoundingMenuUpdate(values->RoundInterestType);
  OpeningWindow = false;
  if (std::exchange(DetailsAfterOpening, false)) CalculateDetails();
  CalculatingAtStart = false;
  SetUpDay = G::gToday;
  Application().Flags().startingUp = false;
}

void WMain::HeaderButtonsEnabled(bool enabled) {
  for (OTButtonClass* button : {&OTButtonCalcs, &OTButtonLeft, &OTButtonRight, &OTButtonClear, &OTButtonHelp})
    button->SetEnabled(enabled);
}

void WMain::Event_Activate() {
  WindowPositionCheck();
  DeActivated = false;
  HeaderButtonsEnabled(true);
  CalculationTitleShadow.SetVisible(true);
  SetMenuText(Application().MenuBar(), "FileSaveResults", LocMenuFile::SaveResults());
  SetMenuText(Application().MenuBar(), "FilePrintResults", LocMenuFile::PrintResults());
  // A printout reads what the window shows until it ends: what changed elsewhere waits for it.
  if (HeldByPrintout())
    TakeChangesAfterPrintout = true;
  else
    TakeChangesMadeElsewhere();
  for (TBBevelButtonResult& button : BevelButtonResult) button.SetButtonEnabled(true);
  InputRestoreFocusField();
  RefreshFields();
}

void WMain::Event_PrintoutEnded() {
  // An inactive window takes the changes as it is activated again.
  if (!std::exchange(TakeChangesAfterPrintout, false) || DeActivated) return;
  TakeChangesMadeElsewhere();
  RefreshFields();
}

void WMain::TakeChangesMadeElsewhere() {
  if (Application().Flags().currencyChangePending) CurrencyChange(MCurrencies::gCurrency);
  if (PopupMainTable.Visible()) CheckMainTable();
  // Life-table files added or removed meanwhile are seen.
  lifeTables_.Rebuild();
  if (PopupDepreciationMACRSLife.Visible()) RefillMACRSLife();
  // Results that depend on today follow a change of date; LastToday is 0 until the first
  // deactivation, so the first activation always calculates, as part of the start.
  MDates::SetupToday();
  if (cv->LastToday != G::gToday) {
    CalculatingAtStart = cv->LastToday == 0;
    RepeatsStart = CalculatingAtStart && SetUpDay == G::gToday;
    Calculate();
    CalculatingAtStart = false;
    RepeatsStart = false;
  }
}

// The refill selects the document's table, or the first table when it has gone, and records the
// selected name in the document values.
void WMain::CheckMainTable() {
  const std::string remembered = values->MainWindowInterestTablename;
  PopupMainTableSetup();
  if (PopupMainTable.ListIndex() < 0) {
    // The tables folder holds no table any more: a default table is made and chosen.
    MAlerts::ShowTableAlert(kNoTableAlert);
    tables_.CheckTablesFolder();
    PopupMainTableSetup();
    InputRestoreDates();
    Calculate();
  } else if (values->MainWindowInterestTablename != remembered) {
    InputRestoreDates();
    Calculate();
  }
}

// The same method-to-list pairs as the MACRS set-up of a switch; another method leaves the
// pop-up as it is.
void WMain::RefillMACRSLife() {
  PopupChoices& life = PopupDepreciationMACRSLife;
  DoingUpdate = true;
  switch (values->DepreciationTypeMACRS) {
    case 10:
      life.SetupPeriodsDepreciationMACRS_DB200();
      life.SetValue(values->DepreciationMACRSLife200);
      break;
    case 11:
      life.SetupPeriodsDepreciationMACRS_ADR();
      life.SetValue(values->DepreciationMACRSLife150);
      break;
    case 12:
      life.SetupPeriodsDepreciationMACRS_ADR();
      life.SetValue(values->DepreciationMACRSLifeADS);
      break;
    case 13:
      life.SetupPeriodsDepreciationMACRS_SLM();
      life.SetValue(values->DepreciationMACRSLifeGDS);
      break;
    default: break;
  }
  DoingUpdate = false;
}

void WMain::Event_Deactivate() {
  DeActivated = true;
  WindowPositionSave();
  cv->LastToday = G::gToday;
  HeaderButtonsEnabled(false);
  CalculationTitleShadow.SetVisible(false);
  for (TBBevelButtonResult& button : BevelButtonResult) button.SetButtonEnabled(false);
  UpdateNow();
}

// Closing the window quits the application: the close goes ahead exactly when the application's
// quit sequence went through. The date-options sheet keeps the window open without a sign.
bool WMain::Event_CancelClose(bool) {
  valuesSavedAtQuit_ = false;
  if (sheetshown) return true;
  Application().DoQuit();
  return !Application().TryingToQuit();
}

void WMain::Event_Close() {
  if (std::exchange(valuesSavedAtQuit_, false)) return;
  InputSave();
  WindowPositionSave();
  if (!values->SaveValuesToPlist()) MSavedFileAlerts::ShowNotSaved(values->File());
}

const plist* WMain::SaveValuesAtQuit() {
  if (!values) return nullptr;
  InputSave();
  WindowPositionSave();
  valuesSavedAtQuit_ = true;
  return values->SaveValuesToPlist() ? nullptr : &values->File();
}

void WMain::CancelQuit() {
  Application().StopQuitting();
  platform::Beep();
  MCarbonDeclares::CDSelectWindow(*this);
}

void WMain::Event_Resized() {
  ResultsResized();
  DetailResized();
  RefreshFields();
}

// Only the redraw while the size box is dragged; the results and columns are fitted when the
// drag ends.
void WMain::Event_Resizing() { RefreshFields(); }

// The renderer redraws the shown fields and the details list; hidden controls draw nothing.
void WMain::RefreshFields() { UpdateNow(); }
