/*
 * Builds the main window from a table: each row of kForm gives a control's class, place, locks,
 * font and start state, and creation walks the rows once, making a control and applying its row.
 * The constructor then finds the controls again by name and binds them to the window's members,
 * singly or as control arrays, and finally makes the settings that the table has no column for.
 * The order matters, because a lookup needs the control to exist and the settings go through the
 * bound members. The name strings join table and lookups, so both must be spelled alike.
 */
#include "mainwindow/form/mainwindowform.h"

#include <algorithm>
#include <array>
#include <string>

#include "widgets/mwindowstuff.h"

namespace {

using platform::Control;
using platform::Font;

// Apply turns these into two separate flags: kHidden leaves the control invisible but enabled,
// while kHiddenDisabled clears both. Code that later shows a kHiddenDisabled control, such as
// DetailString, has to enable it as well if it is to respond.
enum Shown { kShown, kHidden, kHiddenDisabled };

// One control of the form as the window creates it. Coordinates are those of the window's
// content area at its created size of 440 x 502; locks name the edges from which the control
// keeps its distance when the window is resized (L, T, R, B).
struct Row {
  // Together with index this is the key for Single and Members. A name changed here must change in
  // the constructor's lookup too, and the compiler does not notice a mismatch.
  const char* name;
  int index;  // member of a control array, or -1
  // A plain function pointer hides the control's class, so controls of different classes fit in
  // one table; the result comes back as the common base that Apply works on.
  Control& (*make)(platform::Window&, const char* name, int index);
  // In pixels, and allowed to lie outside the content area: the result buttons of the left column
  // start at -1, and a pop-up at 450 counts as shown although it lies beyond the width of 440.
  int left, top, width, height;
  // With both L and R the width follows the window, with R alone the control moves. In a window 60
  // pixels wider, an "LTR" caption of 246 grows to 306, and a "TR" field at 262 stands at 322.
  const char* locks;
  Shown shown;
  // The tab order differs from the order of the rows: the fields of rows 0 to 3 have 0 to 3, the
  // two date fields 4 and 5, and the fields of rows 4 and 5 have 6 and 7. The numbers are not
  // unique, as prefixes, timers and the progress bar use 0 too.
  int tabIndex;
  bool tabStop;
  Font font;
  const char* text;  // of a label, or the caption of a picture button
};

// Every instance has the same signature whatever T is, which lets its address stand in Row::make.
// T must derive from Control for the returned reference to convert.
template <class T>
Control& Make(platform::Window& window, const char* name, int index) {
  return window.Add<T>(name, index);
}

// Short names for pointers to instances of Make, which keep a table row on one line. A class
// without a short name is written as Make<...> in the row itself.
constexpr auto Label = Make<platform::Label>;
constexpr auto Picture = Make<OTButtonClass>;
constexpr auto Number = Make<OTEditNumberField>;
constexpr auto DateField = Make<OTEditDateField>;
constexpr auto Choices = Make<PopupChoices>;
constexpr auto Result = Make<TBBevelButtonResult>;
constexpr auto Timer = Make<platform::Timer>;

// The fonts must stay above kForm, which copies them: objects of one source file are initialised
// in the order of their definition, so a font defined below the table could be copied before it is
// constructed.
const Font kSmall{"SmallSystem", 0};
const Font kPopup{"System", 11};
const Font kPrefix{"System", 10};
const Font kNotation{"System", 9};

// The inventory of the form, in the order of creation.
const Row kForm[] = {
    // Header row. The calculation's name ends six pixels before the calculator button, so that a
    // long name never runs under the buttons.
    {"CalculationTitleShadow", -1, Label, 21, 12, 235, 21, "LTR", kShown, 9, true, {"System", 13, true}, "Calculation"},
    {"CalculationTitle", -1, Label, 21, 11, 235, 21, "LTR", kShown, 10, true, {"System", 0, true}, "Calculation"},
    {"OTButtonCalcs", -1, Picture, 262, 11, 37, 22, "TR", kShown, 11, true, {}, ""},
    {"OTButtonLeft", -1, Picture, 311, 11, 21, 22, "TR", kShown, 12, true, {}, ""},
    {"OTButtonRight", -1, Picture, 331, 11, 21, 22, "TR", kShown, 13, true, {}, ""},
    {"OTButtonClear", -1, Picture, 364, 11, 22, 22, "TR", kShown, 14, true, {}, ""},
    {"OTButtonHelp", -1, Picture, 400, 11, 24, 23, "TR", kShown, 15, true, {}, "?"},
    // Input fields; the date fields lie 64 pixels right of the number fields of rows 1 and 2.
    {"FieldInput", 0, Number, 262, 54, 60, 18, "TR", kShown, 0, true, kSmall, ""},
    {"FieldInput", 1, Number, 262, 82, 60, 18, "TR", kShown, 1, true, kSmall, ""},
    {"FieldDate", 0, DateField, 326, 82, 60, 18, "TR", kHidden, 4, true, kSmall, ""},
    {"FieldInput", 2, Number, 262, 110, 60, 18, "TR", kShown, 2, true, kSmall, ""},
    {"FieldDate", 1, DateField, 326, 110, 60, 18, "TR", kHidden, 5, true, kSmall, ""},
    {"FieldInput", 3, Number, 262, 138, 60, 18, "TR", kShown, 3, true, kSmall, ""},
    {"FieldInput", 4, Number, 262, 166, 60, 18, "TR", kShown, 6, true, kSmall, ""},
    {"FieldInput", 5, Number, 262, 194, 60, 18, "TR", kShown, 7, true, kSmall, ""},
    {"DetailField", -1, Make<DetailTable>, 0, 294, 440, 194, "LTRB", kShown, 8, true, kSmall, ""},
    {"HeaderCanvas", -1, Make<DetailHeaderCanvas>, 433, 13, 112, 18, "LT", kShown, 16, true, {}, ""},
    // Captions with their prefixes at the right end; a prefix lies two pixels below its row's
    // top (row 0: at the top), its notation seven pixels below the prefix.
    {"LabelInput", 0, Label, 20, 54, 246, 18, "LTR", kShown, 17, true, kSmall, "line 1"},
    {"Prefix", 0, Label, 229, 54, 6, 12, "TR", kShown, 0, true, kPrefix, "j"},
    {"PlusRate", -1, Label, 246, 54, 10, 18, "TR", kHidden, 1, true, kSmall, "+"},
    {"LabelInput", 1, Label, 20, 82, 246, 18, "LTR", kShown, 18, true, kSmall, "line 2"},
    {"LabelInput", 2, Label, 20, 110, 246, 18, "LTR", kShown, 19, true, kSmall, "line 3"},
    {"LabelInput", 3, Label, 20, 138, 246, 18, "LTR", kShown, 20, true, kSmall, "line 4"},
    {"Prefix", 3, Label, 228, 140, 6, 12, "TR", kShown, 0, true, kPrefix, "j"},
    {"LabelInput", 4, Label, 20, 166, 246, 18, "LTR", kShown, 21, true, kSmall, "line 5"},
    {"Prefix", 4, Label, 228, 168, 6, 12, "TR", kShown, 0, true, kPrefix, "j"},
    {"LabelInput", 5, Label, 20, 194, 246, 18, "LTR", kShown, 22, true, kSmall, "line 6"},
    {"Prefix", 5, Label, 228, 196, 6, 12, "TR", kShown, 0, true, kPrefix, "j"},
    // Option pop-ups start right of the visible width; Tab reaches those that a calculation shows.
    {"PopupFixedVariableInterest", -1, Choices, 450, 249, 140, 18, "LT", kShown, 23, true, kPopup, ""},
    {"PopupDuration", -1, Choices, 450, 81, 88, 18, "LT", kShown, 24, true, kPopup, ""},
    {"PopupAnnuity", -1, Choices, 635, 138, 136, 18, "LT", kShown, 25, true, kPopup, ""},
    {"PopupPeriods", 0, Choices, 450, 111, 128, 18, "TR", kShown, 26, true, kPopup, ""},
    {"PopupPeriods", 1, Choices, 449, 223, 128, 18, "TR", kShown, 27, true, kPopup, ""},
    {"Notation", 0, Label, 234, 61, 20, 12, "TR", kShown, 28, true, kNotation, "x"},
    {"PopupGradient", -1, Choices, 635, 82, 90, 18, "LT", kShown, 29, true, kPopup, ""},
    {"DetailString",
     -1,
     Label,
     29,
     273,
     139,
     18,
     "LT",
     kHiddenDisabled,
     30,
     true,
     {"SmallSystem", 0, true},
     "Details#"},
    {"inputISO", 0, Label, 395, 54, 30, 18, "TR", kShown, 31, true, kSmall, " %"},
    {"inputISO", 1, Label, 395, 81, 30, 18, "TR", kShown, 32, true, kSmall, " EUR"},
    {"inputISO", 2, Label, 395, 110, 30, 18, "TR", kShown, 33, true, kSmall, " EUR"},
    {"inputISO", 3, Label, 395, 138, 30, 18, "TR", kShown, 34, true, kSmall, " EUR"},
    {"ProgressBarCalculating", -1, Make<OTProgressBar>, 136, 278, 288, 12, "LTR", kShown, 0, true, {}, ""},
    {"PopupMainTable", -1, Make<platform::PopupMenu>, 450, 194, 158, 18, "TR", kShown, 36, true, kPopup, ""},
    {"Separators", 0, Make<platform::Separator>, 0, 40, 440, 4, "LTR", kShown, 37, true, {}, ""},
    {"PopupCreditCardPayment", -1, Choices, 635, 54, 148, 18, "LT", kHidden, 38, true, kPopup, ""},
    {"PopupFindRatePayment", -1, Choices, 450, 52, 128, 18, "TR", kShown, 39, true, kPopup, ""},
    {"PopupFindValue", -1, Choices, 635, 110, 106, 18, "LT", kShown, 40, true, kPopup, ""},
    {"PopupBondCouponFrequency", -1, Choices, 449, 138, 90, 18, "LT", kShown, 41, true, kPopup, ""},
    {"Notation", 3, Label, 234, 147, 20, 12, "TR", kShown, 42, true, kNotation, "x"},
    {"PopupBondYieldQuote", -1, Choices, 450, 166, 110, 18, "LT", kShown, 43, true, kPopup, ""},
    {"inputISO", 4, Label, 395, 166, 30, 18, "TR", kShown, 44, true, kSmall, " EUR"},
    {"inputISO", 5, Label, 395, 194, 30, 18, "TR", kShown, 45, true, kSmall, " EUR"},
    {"DetailPeriodsDates", -1, Make<DetailTable>, 450, -52, 149, 51, "TRB", kHidden, 46, false, {"System", 10}, ""},
    {"PopupDateAdjustmentDateSeries", -1, Choices, 635, 193, 158, 18, "TR", kShown, 47, true, kPopup, ""},
    {"PopupArrowDetails", -1, Make<platform::DisclosureTriangle>, 10, 276, 12, 12, "LT", kShown, 48, true, {}, ""},
    {"PopupDayCount", -1, Choices, 635, 223, 128, 18, "TR", kShown, 50, true, kPopup, ""},
    {"PopupInvestmentOccurs", -1, Choices, 635, 249, 140, 18, "LT", kShown, 51, true, kPopup, ""},
    {"PopupFactorCompoundingType", -1, Choices, 635, 278, 128, 18, "TR", kShown, 52, true, kPopup, ""},
    {"PopupFactorPaymentType", -1, Choices, 635, 310, 128, 18, "TR", kShown, 53, true, kPopup, ""},
    {"PopupDepreciationType", -1, Choices, 635, 340, 128, 18, "TR", kShown, 54, true, kPopup, ""},
    {"PopupDepreciationMACRSLife", -1, Choices, 635, 370, 128, 18, "TR", kShown, 55, true, kPopup, ""},
    {"PopupDepreciationMACRSConvention", -1, Choices, 635, 400, 128, 18, "TR", kShown, 56, true, kPopup, ""},
    {"PopupMACRSStart", -1, Choices, 635, 430, 128, 18, "TR", kShown, 57, true, kPopup, ""},
    {"Notation", 4, Label, 234, 175, 20, 12, "TR", kShown, 58, true, kNotation, "x"},
    {"LabelFixed", 3, Label, 795, 171, 128, 18, "TR", kShown, 59, true, {"System", 10}, ""},
    {"PopupLifeAnnuityPPY", -1, Choices, 805, 81, 106, 18, "LT", kShown, 60, true, kPopup, ""},
    {"PopupLoanExtraPmtPPY", -1, Choices, 805, 110, 106, 18, "LT", kShown, 61, true, kPopup, ""},
    {"PopupOptionCallPut", -1, Choices, 805, 137, 106, 18, "LT", kShown, 62, true, kPopup, ""},
    {"PopupLifeTableCountry", -1, Make<OTPopupCountryChoices>, 635, 497, 140, 18, "TR", kShown, 63, true, kPopup, ""},
    {"PopupLifeTableYear", -1, Make<OTPopupLifeTableChoices>, 805, 249, 80, 18, "TR", kShown, 64, true, kPopup, ""},
    {"Notation", 5, Label, 236, 203, 20, 12, "TR", kShown, 65, true, kNotation, "x"},
    // The result buttons tile two rows of two, neighbours sharing a one-pixel border.
    {"BevelButtonResult", 0, Result, -1, 222, 229, 25, "LTR", kShown, 66, true, kSmall, ""},
    {"BevelButtonResult", 1, Result, -1, 246, 229, 25, "LTR", kShown, 67, true, kSmall, ""},
    {"BevelButtonResult", 2, Result, 228, 222, 212, 25, "LTR", kShown, 68, true, kSmall, ""},
    {"BevelButtonResult", 3, Result, 228, 246, 212, 25, "LTR", kShown, 69, true, kSmall, ""},
    {"TimerWaitForMoreInput", -1, Timer, 0, 0, 0, 0, "LT", kShown, 0, true, {}, ""},
    {"TimerShowArrowDetails", -1, Timer, 0, 0, 0, 0, "LT", kShown, 0, true, {}, ""},
    {"WaitDetailCalculate", -1, Timer, 0, 0, 0, 0, "LT", kShown, 0, true, {}, ""},
    {"PopupYearLength", -1, Choices, 805, 223, 128, 18, "TR", kShown, 70, true, kPopup, ""},
    {"PopupHolidayCountry", -1, Choices, 794, 5, 128, 18, "TR", kShown, 72, true, kPopup, ""},
    {"LabelFocus", -1, Label, 96, 272, 263, 20, "LTR", kHidden, 73, true, kSmall, "LabelFocus"},
};

// Looks for one capital letter anywhere in the string, so the order of the letters does not
// matter; a letter that is absent means the edge is not locked.
bool HasLock(const char* locks, char edge) { return std::string(locks).find(edge) != std::string::npos; }

// Sets what every control has through the base class, and then the text, which depends on the
// control's actual class. The bounds must be those for the created window size, as the locks keep
// distances measured from them.
void Apply(Control& c, const Row& row) {
  c.SetBounds(row.left, row.top, row.width, row.height);
  // The arguments go in the order left, top, right, bottom: "TR" becomes false, true, true, false.
  c.SetLocks(HasLock(row.locks, 'L'), HasLock(row.locks, 'T'), HasLock(row.locks, 'R'), HasLock(row.locks, 'B'));
  c.SetVisible(row.shown == kShown);
  // Only kHiddenDisabled disables; a control that is merely hidden can be used as soon as it is
  // made visible.
  c.SetEnabled(row.shown != kHiddenDisabled);
  c.SetTabIndex(row.tabIndex);
  c.SetTabStop(row.tabStop);
  c.SetTextFont(row.font);
  // The pointer form of dynamic_cast gives null for another class, so the text of a row that is
  // neither a label nor a picture button is dropped without an error.
  if (auto* label = dynamic_cast<platform::Label*>(&c))
    label->SetText(row.text);
  else if (auto* button = dynamic_cast<OTButtonClass*>(&c))
    button->SetCaption(row.text);
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list, so
// created_ must be declared before every reference and control array that is looked up here. A new
// control needs a row in kForm, a member in the class and a lookup with the same name and a
// matching class. The references cannot be bound to another control later.
MainWindowForm::MainWindowForm()
    : Window("WMain"),
      created_(CreateControls()),
      CalculationTitleShadow(Single<platform::Label>("CalculationTitleShadow")),
      CalculationTitle(Single<platform::Label>("CalculationTitle")),
      OTButtonCalcs(Single<OTButtonClass>("OTButtonCalcs")),
      OTButtonLeft(Single<OTButtonClass>("OTButtonLeft")),
      OTButtonRight(Single<OTButtonClass>("OTButtonRight")),
      OTButtonClear(Single<OTButtonClass>("OTButtonClear")),
      OTButtonHelp(Single<OTButtonClass>("OTButtonHelp")),
      Separators(Members<platform::Separator, 1>("Separators")),
      LabelFocus(Single<platform::Label>("LabelFocus")),
      FieldInput(Members<OTEditNumberField, 6>("FieldInput")),
      FieldDate(Members<OTEditDateField, 2>("FieldDate")),
      LabelInput(Members<platform::Label, 6>("LabelInput")),
      Prefix(Members<platform::Label, 6>("Prefix")),
      PlusRate(Single<platform::Label>("PlusRate")),
      Notation(Members<platform::Label, 6>("Notation")),
      inputISO(Members<platform::Label, 6>("inputISO")),
      PopupPeriods(Members<PopupChoices, 2>("PopupPeriods")),
      LabelFixed(Members<platform::Label, 4>("LabelFixed")),
      PopupFixedVariableInterest(Single<PopupChoices>("PopupFixedVariableInterest")),
      PopupDuration(Single<PopupChoices>("PopupDuration")),
      PopupAnnuity(Single<PopupChoices>("PopupAnnuity")),
      PopupGradient(Single<PopupChoices>("PopupGradient")),
      PopupMainTable(Single<platform::PopupMenu>("PopupMainTable")),
      PopupCreditCardPayment(Single<PopupChoices>("PopupCreditCardPayment")),
      PopupFindRatePayment(Single<PopupChoices>("PopupFindRatePayment")),
      PopupFindValue(Single<PopupChoices>("PopupFindValue")),
      PopupBondCouponFrequency(Single<PopupChoices>("PopupBondCouponFrequency")),
      PopupBondYieldQuote(Single<PopupChoices>("PopupBondYieldQuote")),
      PopupDateAdjustmentDateSeries(Single<PopupChoices>("PopupDateAdjustmentDateSeries")),
      PopupDayCount(Single<PopupChoices>("PopupDayCount")),
      PopupInvestmentOccurs(Single<PopupChoices>("PopupInvestmentOccurs")),
      PopupFactorCompoundingType(Single<PopupChoices>("PopupFactorCompoundingType")),
      PopupFactorPaymentType(Single<PopupChoices>("PopupFactorPaymentType")),
      PopupDepreciationType(Single<PopupChoices>("PopupDepreciationType")),
      PopupDepreciationMACRSLife(Single<PopupChoices>("PopupDepreciationMACRSLife")),
      PopupDepreciationMACRSConvention(Single<PopupChoices>("PopupDepreciationMACRSConvention")),
      PopupMACRSStart(Single<PopupChoices>("PopupMACRSStart")),
      PopupLifeAnnuityPPY(Single<PopupChoices>("PopupLifeAnnuityPPY")),
      PopupLoanExtraPmtPPY(Single<PopupChoices>("PopupLoanExtraPmtPPY")),
      PopupOptionCallPut(Single<PopupChoices>("PopupOptionCallPut")),
      PopupLifeTableCountry(Single<OTPopupCountryChoices>("PopupLifeTableCountry")),
      PopupLifeTableYear(Single<OTPopupLifeTableChoices>("PopupLifeTableYear")),
      PopupYearLength(Single<PopupChoices>("PopupYearLength")),
      PopupHolidayCountry(Single<PopupChoices>("PopupHolidayCountry")),
      BevelButtonResult(Members<TBBevelButtonResult, 4>("BevelButtonResult")),
      PopupArrowDetails(Single<platform::DisclosureTriangle>("PopupArrowDetails")),
      DetailString(Single<platform::Label>("DetailString")),
      ProgressBarCalculating(Single<OTProgressBar>("ProgressBarCalculating")),
      DetailField(Single<DetailTable>("DetailField")),
      DetailPeriodsDates(Single<DetailTable>("DetailPeriodsDates")),
      HeaderCanvas(Single<DetailHeaderCanvas>("HeaderCanvas")),
      TimerWaitForMoreInput(Single<platform::Timer>("TimerWaitForMoreInput")),
      TimerShowArrowDetails(Single<platform::Timer>("TimerShowArrowDetails")),
      WaitDetailCalculate(Single<platform::Timer>("WaitDetailCalculate")) {
  // Has to wait for the constructor's body, where all the members it goes through are bound.
  SetClassProperties();
}

// Always returns true; the value only gives created_ something to be initialised with, so that the
// creation can run inside the initialiser list, ahead of the lookups.
bool MainWindowForm::CreateControls() {
  SetTitle("Corvex");
  // A document window, resizable, created centred on the main screen; the window's opening
  // puts it back where the user left it. Its size is set before the controls exist, so that
  // their coordinates are those of the 440 x 502 content area.
  SetLimits(440, 502, 640, 1600);
  // The 440 x 502 must agree with the coordinates in kForm, or controls locked to the right or
  // bottom edge would keep a wrong distance. The help button, for example, ends at 400 + 24 = 424
  // and so stays 16 pixels from the right edge.
  MWindowStuff::CenterOnMainScreen(*this, 440, 502, 10, 50);
  // The order of the rows also decides which control is drawn on top where two overlap. The
  // caption of row 0 reaches from 20 to 266 and so runs beneath its prefix at 229 and its notation
  // at 234, both of which come later in the table.
  for (const Row& row : kForm) Apply(row.make(*this, row.name, row.index), row);
  return true;
}

// Uses the bound members, so it must not be called before the constructor's lookups are done. What
// it sets comes on top of the values Apply took from the table.
void MainWindowForm::SetClassProperties() {
  // The white shadow lies one pixel below the black title and is created first, so the title
  // is drawn over a white copy of itself.
  CalculationTitleShadow.SetTextColor(0xFFFFFF);
  // Of the five picture buttons only this one is marked as having a menu.
  OTButtonCalcs.HasMenu = true;
  // The label starts hidden, so its alignment and colour take effect on screen only once other
  // code gives it a text and shows it.
  LabelFocus.SetAlignment(platform::Align::Center);
  LabelFocus.SetTextColor(0xFFCC66);

  // Row 5 gets the shorter limit of 13, rows 0 to 4 get 17. The choice goes by the member's own
  // index, not by a count of the loop's rounds, which would be wrong in an array with gaps.
  for (OTEditNumberField& field : FieldInput) field.SetLimitText(field.Index() == 5 ? 13 : 17);
  // The limit comes from the date field's class, so it follows when the longest date form changes
  // there.
  for (OTEditDateField& field : FieldDate) field.SetLimitText(OTEditDateField::kLongestDate);
  // Indexing a control array throws std::out_of_range if the member does not exist, so removing
  // this field from kForm would make the window's construction fail here.
  FieldInput(2).SetHelpTag("Enter something here");
  PopupGradient.SetHelpTag("Select the periodic payment change");

  // All four buttons get the same settings; after this they differ only in their index and in what
  // kForm gave them.
  for (TBBevelButtonResult& button : BevelButtonResult) {
    button.ButtonType = 0;
    button.BevelSize = 0;
    button.CaptionDelta = 10;
    button.ResultDelta = 10;
    button.SetButtonID(0);
  }

  // The triangle starts open: the window's opening closes the details area when the stored
  // values say so.
  PopupArrowDetails.SetValue(true);
  // The bar starts at 0 on a scale that ends at 100.
  ProgressBarCalculating.SetValue(0);
  ProgressBarCalculating.SetMaximum(100);
  // A finished schedule arms the arrow's timer; a starting one hides the details caption.
  ProgressBarCalculating.SetCompanions(&DetailString, &TimerShowArrowDetails);

  // This list is locked to all four edges and grows with the window in both directions. As created
  // it ends at 294 + 194 = 488, and it keeps those 14 pixels to the bottom edge of 502.
  DetailField.SetColumnCount(5);
  DetailField.SetHasHeading(true);
  DetailField.SetMultipleSelection(true);
  DetailField.DefaultRowHeight = 16;
  // This second list is hidden and also lies outside the window as created: it starts at 450, to
  // the right of the width of 440, and ends at -52 + 51 = -1, above the content area.
  DetailPeriodsDates.SetColumnCount(2);
  DetailPeriodsDates.SetHasHeading(false);
  DetailPeriodsDates.SetMultipleSelection(false);
  DetailPeriodsDates.DefaultRowHeight = 5;

  // Single shots: the arrow's timer fires once, 100 ms after the window was created.
  TimerWaitForMoreInput.SetPeriod(500);
  // This timer and WaitDetailCalculate only get their period here and stay off until other code
  // changes their mode.
  TimerWaitForMoreInput.SetMode(platform::Timer::ModeOff);
  TimerShowArrowDetails.SetPeriod(100);
  // The one timer of the three that the constructor itself arms, so whatever handles its event
  // must be attached before the 100 ms are over.
  TimerShowArrowDetails.SetMode(platform::Timer::ModeSingle);
  WaitDetailCalculate.SetPeriod(500);
  WaitDetailCalculate.SetMode(platform::Timer::ModeOff);
}

// For a control that must exist. The result of Find is dereferenced unchecked, so the name has to
// be in kForm with index -1; a control of another class makes the cast to a reference throw
// std::bad_cast.
template <class T>
T& MainWindowForm::Single(const char* name) const {
  return dynamic_cast<T&>(*Find(name));
}

// Collects members 0 to N - 1 of a control array. N must be greater than the highest index used in
// kForm, since a member at N or above is never looked for.
template <class T, std::size_t N>
ControlArray<T, N> MainWindowForm::Members(const char* name) const {
  std::array<T*, N> members{};
  // A missing index leaves a null pointer, which ControlArray treats as a gap: LabelFixed has N =
  // 4 but only member 3, so its slots are null, null, null and the label. A member of the wrong
  // class also ends up as a gap here, where Single would throw.
  for (std::size_t i = 0; i < N; ++i) members[i] = dynamic_cast<T*>(Find(name, static_cast<int>(i)));
  // The pointers are copied into the result, so the local array may go; the controls themselves
  // stay with the window.
  return ControlArray<T, N>(members);
}
