#pragma once
// The calculator's main window, the single instance of its class: the form of MainWindowForm
// with the window's state, its handlers, and the per-calculation steps that the other folders
// of mainwindow/ put into its step table (wmainsteps.h; the steps are listed in wmainsteplist.h).
//
// Constructing the window creates the controls, attaches their handlers and binds the steps,
// then opens the window while it is still hidden: every control's Open handler runs once, in
// the form's order, then the window's own opening step (Event_Open), which creates the
// calculation record `cv` and the document values `values`, reads the stored values and sets
// the window up on the stored calculation (Initialisation). The application shows the window
// afterwards.
//
// Changing a control from code raises its event at once, inside the call. The window's flags
// are the only guard: DoingUpdate while the window rewrites its own controls, IsRestoring while
// saved inputs are written back. A step that sets a flag clears it before it returns; it never
// saves and restores the value an outer step had set.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lifetables/lifetable.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/behaviour/calculationwindow.h"
#include "mainwindow/behaviour/mainwindowapplication.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/calcvalues.h"
#include "mainwindow/carriedinputs.h"
#include "mainwindow/form/mainwindowform.h"
#include "mainwindow/schedule/schedulejob.h"
#include "mainwindow/schedule/scheduletable.h"
#include "mainwindow/schedule/schedulework.h"
#include "prefs/cxdocvalues.h"
#include "tables/maintable.h"
#include "tables/tablerows.h"
#include "tables/tablesfolder.h"
#include "widgets/exporttext.h"

class WDateOptions;

class WMain : public MainWindowForm, public CalculationWindow {
public:
  // Puts the steps into the window's table before the window opens: BindMainWindowSteps for the
  // program, a test's own choice of folders, fakes and recording otherwise.
  using Binder = std::function<void(WMainSteps&)>;
  // What the window's opening step does: the program's window restores its stored calculation
  // (FirstSetUp); RecordsOnly only creates `cv` and `values`, so that tests drive the window's
  // steps one by one from a window that shows no calculation yet.
  enum class Opening { FirstSetUp, RecordsOnly };

  // The window lists and reads the rate tables of the folder it is given, and the life tables of
  // the index it is given (which it rescans as it activates).
  WMain(const Binder& bind, MainWindowApplication& application, MTables::RateTableFolder& tables,
        OTLifeTablesDictionary& lifeTables, Opening opening = Opening::FirstSetUp);
  ~WMain() override;

  WMainSteps& Steps() { return steps_; }
  MainWindowApplication& Application() { return application_; }
  // The application's live preferences.
  Preferences& Prefs() { return application_.Prefs(); }
  // The rate-table folder whose tables the table pop-up lists.
  MTables::RateTableFolder& RateTables() { return tables_; }
  // The index of the life tables that the life-table pop-ups list and the Life group needs.
  OTLifeTablesDictionary& LifeTables() { return lifeTables_; }

  // Minimum and current widths of the details list's columns.
  std::array<std::int32_t, 6> DetailsColumnWidthMin{};
  // The window rewrites its own controls: the handlers of its fields and pop-ups stand aside.
  bool DoingUpdate = false;
  // Another window is active: edits made through other windows leave the results alone.
  bool DeActivated = false;
  // Saved inputs are being written back into the fields.
  bool IsRestoring = false;
  // The window calculates for its start (its whole first set-up, and its first activation):
  // nothing was typed, so it calculates at once with the details open, and a long schedule that
  // waits after a key is shown as soon as the worker has computed it.
  bool CalculatingAtStart = false;
  // The start's schedule is computed once, for the last of the first set-up's calculations: each
  // of them asks for it (DetailsAfterOpening), the set-up starts it at its end. The first
  // activation's calculation, when nothing was calculated since and the day is the same, repeats
  // the set-up's (RepeatsStart): the schedule under way, or shown, is already its own.
  bool OpeningWindow = false;
  bool DetailsAfterOpening = false;
  bool RepeatsStart = false;
  // The day the first set-up calculated on; 0 again once a later calculation got past the input
  // checks.
  std::int32_t SetUpDay = 0;
  // The date-options sheet is attached to the window.
  bool sheetshown = false;
  // The current calculation has a details schedule (its caption row says so).
  bool HasSchedule = false;
  // A switch to a calculation without a schedule closed the details area: the next calculation
  // with a schedule opens it again.
  bool ReopenDetails = false;
  // The currency of the saved amounts: the selection before the window's last currency change
  // (set at the window's first set-up); 0 before it.
  std::int32_t LastCurrency = 0;
  // The id of the calculation whose fields the window shows; 0 until the first switch. A switch
  // updates it only after the inputs of the calculation being left were saved, since the saving
  // step reads it to know which fields belong to which saved-input slots.
  std::int32_t LastCalc = 0;
  // One flag per input row 0-5: the row whose field held the focus, for the focus to return to.
  std::array<bool, 6> SavedFocusField{};
  // Icon names (MenuIcons) of the group submenus of the Calculation menu: 12 x 12, the group
  // icon on the current calculation's group, blank on the other groups.
  std::string MenuGroupSelectedPicture;
  std::string MenuGroupDeselectedPicture;
  // Set while the window opens (Event_Open) until WindowPosition has placed it: a first start,
  // with no stored place, centres the window horizontally on its screen.
  bool isInitializing = false;
  std::unique_ptr<CXDocValues> values;
  std::unique_ptr<CXCalcValues> cv;
  CarriedInputs carried;
  // The rate table chosen in the table pop-up, read when it is chosen: the variable interest
  // between dates calculates with it and the dates stay within its span.
  MTables::MainTable mainTable;
  // The tables of the table pop-up's rows, whose names the rows show.
  MTables::TableRows mainTableRows;
  // The life table chosen in the life-table pop-ups, read when it is chosen: the life
  // calculations and their age limits read it.
  OTLifeTable lifeTable;
  std::array<std::int32_t, 6> DetailsColumnWidth{};
  // The schedule of the last run of the details: what the details list shows, row for row.
  ScheduleTable DetailSchedule;
  // The schedule of the last calculation, bound to its terms; the calculation step sets it.
  ScheduleJob scheduleJob;
  // The schedule being computed on the worker, if any; the window going away cancels it.
  schedulework::ScheduleWork scheduleWork;
  // The export as SaveDetailsSetup composes it; emptied after every save.
  ExportText ExportBuffer;

  // The window's life: its first set-up, activation, closing (which runs the application's quit
  // sequence) and resizing. The window's events call the handlers; tests call them directly.
  void Initialisation();
  void Event_Activate();
  void Event_Deactivate();
  void Event_PrintoutEnded();
  // What other windows and the day changed while the window was inactive: a currency's rate, the
  // rate tables, the life tables, the date. The activation takes it, or the end of a printout
  // that held the window as it was activated (TakeChangesAfterPrintout).
  void TakeChangesMadeElsewhere();
  bool TakeChangesAfterPrintout = false;
  // True refuses the close.
  bool Event_CancelClose(bool appQuitting);
  // Stores the inputs and the rectangle and writes the document values, unless the quit's last
  // step wrote them in this close (SaveValuesAtQuit); a failed write shows the failed-save alert.
  void Event_Close();
  // The quit's last step, once every other window has closed and this one agreed to: stores the
  // inputs and the rectangle and writes the document values. The file whose write failed, or
  // nullptr. The close that follows writes nothing again.
  const plist* SaveValuesAtQuit();
  // The date-options sheet refused to close during a quit: the quit stops and the window comes
  // to the front.
  void CancelQuit();
  // After a resize; while the user drags the size box, Event_Resizing.
  void Event_Resized();
  void Event_Resizing();

  // The window's rectangle, kept in the document values (content area, global pixels).
  // Restores the stored rectangle at opening, or stores the one the window was created with;
  // then checks it.
  void WindowPosition();
  void WindowPositionSave();
  // Stores the rectangle, fits it into the available area of the window's screen and applies it.
  void WindowPositionCheck();
  void WindowPositionCenterHorizontally();

  // Switching the calculation.
  void ChangeCalculation(std::int32_t id);
  // Whether the id names none of the 55 calculations.
  static bool UnknownCalculation(std::int32_t id);
  // The life calculations: 34 to 40, 50, 51, 52.
  static bool IsALifeCalc(std::int32_t id);
  // The calculations whose interest counts the days of a year of chosen length: 11 and 12.
  static bool IsYearLengthBasedCalc(std::int32_t id);

  // Typing and deferred calculation.
  void FieldInput_TextChange(OTEditNumberField& field);
  void FieldInput_SelChange(OTEditNumberField& field);
  void FieldInput_GotFocus(OTEditNumberField& field);
  void FieldInput_LostFocus(OTEditNumberField& field);
  void FieldDate_TextChange(OTEditDateField& field);
  void FieldDate_GotFocus(OTEditDateField& field);
  void FieldDate_LostFocus(OTEditDateField& field);
  void InputChanged();
  void OutputReset();
  // Drops the schedule being computed or waiting to be, whose input is no longer the last: its
  // rows are never shown, and the progress bar closes as at the end of a run.
  void CancelSchedule();
  void TimerWaitForMoreInput_Action();
  void WaitDetailCalculate_Action();
  void TimerShowArrowDetails_Action();
  // Asks the renderer to redraw the fields and the details list.
  void RefreshFields();

  // Option pop-up handlers. Each stores the chosen code in the document values or the
  // calculation record, runs the steps that depend on it and recalculates. They also run nested,
  // when a step selects a row by program: while IsRestoring is set most of them only bring the
  // window in line with the code; while DoingUpdate is set most of them do nothing.
  void PopupPeriods_Change(PopupChoices& popup);
  void PopupDuration_Change();
  void PopupAnnuity_Change();
  void PopupGradient_Change();
  void PopupFixedVariableInterest_Change();
  void PopupMainTable_Change();
  void PopupCreditCardPayment_Change();
  void PopupFindRatePayment_Change();
  void PopupFindValue_Change();
  void PopupBondCouponFrequency_Change();
  void PopupBondYieldQuote_Change();
  void PopupDateAdjustmentDateSeries_Change();
  void PopupDayCount_Change();
  void PopupInvestmentOccurs_Change();
  void PopupOptionCallPut_Change();
  void PopupYearLength_Change();
  void PopupLoanExtraPmtPPY_Change();
  void PopupArrowDetails_Action();
  // The compound-interest factors, depreciation, life and bank-holiday pop-ups.
  void PopupFactorCompoundingType_Change();
  void PopupFactorPaymentType_Change();
  void PopupDepreciationType_Change();
  void PopupDepreciationMACRSLife_Change();
  void PopupDepreciationMACRSConvention_Change();
  void PopupMACRSStart_Change();
  void PopupLifeAnnuityPPY_Change();
  void PopupLifeTableCountry_Change();
  void PopupLifeTableYear_Change();
  void PopupHolidayCountry_Change();

  // The window's own steps that other folders call; they mark menus and the button bar, follow
  // a currency change and open the date-options sheet, and do nothing until those are built.
  void MenuChange(const std::string& menu);
  void ButtonCalcsInitialize();
  void ButtonCalcsSelectCurrentCalc(std::int32_t id);
  void RoundingMenuUpdate(std::int32_t mode);
  std::string RoundingMenuString(std::int32_t mode);
  void CurrencyChange(std::int32_t currency);
  void ShowDateOptions();
  // The date-options sheet while it is attached, or nullptr; the sheet hands itself back as it
  // closes and is discarded once its handlers have returned.
  WDateOptions* DateOptions() const;
  void ReleaseDateOptions(WDateOptions& sheet);

  // Menu marks, menu enabling, the rounding submenu and the currency change (menu items found
  // by name in the program's menubar).
  // Only "Calculation" is understood: no calculation item stays checked.
  void MenuUncheck(const std::string& menu);
  void MenuUncheckAll();
  // The group icon on that group's submenu (1 to 10), the blank picture on the nine others;
  // any other number leaves every group blank.
  void MenuCalculationMenuGroupSelectedPicture(std::int32_t group);
  // The window's enabling step, after automatic enabling and the application's step.
  void Event_EnableMenuItems(platform::MenuBar& bar);
  // Whether the calculation applies a rounding mode: 10, 11 and 12.
  static bool RoundingMenuEnable(std::int32_t id);
  // Shows the currencies offered in the Currency menu and lets them be chosen or not.
  void MenuSetCurrencies(bool enable);

  // The window's menu commands, each answering true: the calculation items switch to their
  // calculation (the two depreciation items also open the details), the others hand the command
  // to the step that does the work.
  bool CalculationItem(std::int32_t id);
  bool FileSaveResults();
  bool FileSaveAsExcelDocument();
  bool FileSaveAsWordDocument();
  bool FilePrintResults();
  bool EditResetValues();
  bool EditStartDate();
  bool EditShowPeriodsDates();
  bool CalculationDetail();
  bool CalculationShowNext();
  bool CalculationShowPrevious();
  bool RoundingItem(std::int32_t mode);
  // The Currency menu's row with that index: currency index + 1.
  bool CurrencyItemChosen(std::int32_t index);
  // File > Variable Interest Tables: the editor is to open on the table this calculation uses;
  // answers false, so that the application's handler shows the editor.
  bool FileVariableInterestTables();

  // The calculation button bar and the help button. The calculation button's menu is built once,
  // by the first set-up; cv->ButtonCalcsList maps its rows (from 1) to calculation ids, 0 for a
  // separator.
  void ButtonCalcsAddCalc(std::int32_t id);
  void OTButtonCalcs_Change();
  void OTButtonCalcs_MouseEnter();
  void OTButtonCalcs_GotFocus();
  void OTButtonLeft_Action();
  void OTButtonRight_Action();
  void OTButtonClear_Action();
  void OTButtonHelp_Action();
  // Previous and next over the calculations in menu order, passing over the life calculations
  // while no usable life table exists.
  void ChangeCalculationNext();
  void ChangeCalculationPrevious();
  // The help book's anchor of the calculation's page; empty for an id without a calculation.
  static std::string HelpAnchorOf(std::int32_t id);

  // A click on a result button copies its result to the clipboard in the copy format of the
  // preferences; with copy false nothing happens.
  void BevelButtonResult_Action(TBBevelButtonResult& button);
  void ClipboardCopy(bool copy, std::int32_t index);
  // The help tags written when the pointer enters a control, from the window's state then.
  void OTButtonHelp_MouseEnter();
  void PopupMACRSStart_MouseEnter();
  void LabelFocus_MouseEnter();
  void FieldInput_MouseEnter(OTEditNumberField& field);
  void FieldDate_MouseEnter(OTEditDateField& field);
  void PopupPeriods_MouseEnter(PopupChoices& popup);
  void BevelButtonResult_MouseEnter(TBBevelButtonResult& button);

  // Set-up of the controls at opening, one handler per control or control array, in the
  // form's order.
  void OTButtonCalcs_Open();
  void OTButtonLeft_Open();
  void OTButtonRight_Open();
  void OTButtonClear_Open();
  void OTButtonHelp_Open();
  void FieldInput_Open(OTEditNumberField& field);
  void FieldDate_Open(OTEditDateField& field);
  void PopupFixedVariableInterest_Open();
  void PopupAnnuity_Open();
  void PopupGradient_Open();
  void DetailString_Open();
  void ProgressBarCalculating_Open();
  void PopupCreditCardPayment_Open();
  void PopupFindRatePayment_Open();
  void PopupFindValue_Open();
  void PopupBondCouponFrequency_Open();
  void PopupBondYieldQuote_Open();
  void PopupDateAdjustmentDateSeries_Open();
  void PopupDayCount_Open();
  void PopupFactorCompoundingType_Open();
  void PopupFactorPaymentType_Open();
  void PopupLifeAnnuityPPY_Open();
  void PopupLoanExtraPmtPPY_Open();
  void PopupOptionCallPut_Open();
  void PopupLifeTableCountry_Open();
  void PopupYearLength_Open();

  // The steps of the other folders, one method per line of the step list (wmainsteplist.h), each
  // calling its slot of the step table: `void DateProperties(std::int32_t k)` runs
  // `steps_.DateProperties(*this, k)`.
#define CORVEX_MAIN_WINDOW_STEP_ARGUMENTS(...) __VA_OPT__(, ) __VA_ARGS__
#define CORVEX_MAIN_WINDOW_STEP(folder, Result, Name, parameters, arguments, ...) \
  Result Name parameters { return steps_.Name(*this CORVEX_MAIN_WINDOW_STEP_ARGUMENTS arguments); }
#include "mainwindow/behaviour/wmainsteplist.h"
#undef CORVEX_MAIN_WINDOW_STEP
#undef CORVEX_MAIN_WINDOW_STEP_ARGUMENTS

private:
  // The window as the calculations see it (calculationwindow.h): only through that interface.
  double Number(std::int32_t k) const override;
  std::int32_t TypedDecimals(std::int32_t k) const override;
  std::int32_t Day(std::int32_t k) const override;
  std::int32_t PeriodsCode(std::int32_t k) const override;
  std::vector<std::pair<std::string, std::int32_t>> PeriodsRows(std::int32_t k) const override;
  std::int32_t Code(Choice choice) const override;
  std::string CurrencySuffix() const override;
  std::string PercentSuffix() const override;
  calculations::RateTable ChosenRateTable() const override;
  calculations::LifeTableFigures ChosenLifeTable() const override;
  calculations::HolidayList Holidays(std::int32_t year) const override;
  CarriedInputs& Carried() override;
  void SetResult(std::int32_t k, const std::string& text, const ExportFormats::CellValue& value) override;
  void SetResultCaption(std::int32_t k, const std::string& caption) override;
  void ShowFactorCaptions(std::int32_t compounding, std::int32_t family) override;
  void BindSchedule(std::int32_t id, ScheduleJob::Rows rows, std::int32_t count) override;
  void DropSchedule() override;
  void KeepPaymentPeriods(std::int32_t code) override;
  void SetTermInPayments() override;
  void MarkNegativePayment() override;
  void EmptyNumberField(std::int32_t k) override;

  void AttachHandlers();
  void AttachOpenHandlers();
  void AttachCommandHandlers();
  void AttachHelpTagHandlers();
  // The calculation `step` places after the current one in the ring of previous and next.
  void StepCalculation(int step);
  void AttachPopupHandlers();
  // The rows of the date-adjustment pop-up of the date series for a payment frequency, keeping
  // the rule of that code where the new rows offer it.
  void DateAdjustmentForPaymentPeriods(std::int32_t paymentPeriods, std::int32_t rule);
  // The rate field and the table pop-up for fixed or variable interest.
  void FixedVariableInterestLayout();
  // How an option pop-up's change carries the typed inputs across the field layout its code
  // brings (CarryInputsAcross): the handlers share the shape and differ in these four.
  struct InputCarry {
    // DoingUpdate held from when the inputs are kept aside, only over the layout (clear again
    // before the inputs are written back), or not at all.
    enum class Updating { AfterSave, LayoutOnly, Never };
    // The results and details reset before the inputs are written back, after, or not here.
    enum class Outputs { ResetBefore, ResetAfter, Kept };
    // The recalculation that ends the change, or none here.
    enum class Recalculation { InputChanged, CalculateIfFilled, Calculate, None };
    Updating updating = Updating::AfterSave;
    Outputs outputs = Outputs::ResetAfter;
    Recalculation recalculation = Recalculation::InputChanged;
    // The keyboard focus put back into its field once the inputs are back.
    bool restoreFocus = false;
  };
  // The user branch of an option pop-up's change: the typed inputs kept aside, `store` (the
  // chosen code stored, after what must come before it), `layout` (the steps that lay the fields
  // out for the code; none when empty), the inputs written back into the fields now shown, then
  // the recalculation; DoingUpdate, the outputs and the focus as `how` says.
  void CarryInputsAcross(const InputCarry& how, const std::function<void()>& store,
                         const std::function<void()>& layout);
  // The end of both factor handlers: the result rows, the details, the calculation.
  void FactorsChanged();
  void Event_Open();
  // Enables or disables the five header buttons.
  void HeaderButtonsEnabled(bool enabled);
  // Activation step 7: the rate-table pop-up follows tables that changed meanwhile.
  void CheckMainTable();
  // The table editor learns which table the window's calculations read (wmainratetables.cpp).
  void InstallRateTableUsers();
  void RemoveRateTableUsers();
  // Activation step 9: the MACRS life pop-up is filled again for the stored method.
  void RefillMACRSLife();
  // The limits that follow the field just edited, for the calculations whose fields bound
  // each other.
  void CrossFieldLimits(std::int32_t k);

  WMainSteps steps_;
  MainWindowApplication& application_;
  MTables::RateTableFolder& tables_;
  OTLifeTablesDictionary& lifeTables_;
  Opening opening_;
  std::unique_ptr<platform::Window> dateOptions_;
  // The window as the user of the rate tables, installed while it exists.
  std::unique_ptr<MTables::TableUsers> rateTableUsers_;
  // The quit's last step wrote the document values in the close under way.
  bool valuesSavedAtQuit_ = false;
};
