// The main window's form as it stands after the controls opened: the window's properties, the
// 80 controls in their order, the arrays with their gaps, the set-up at opening, the locks, the
// keyboard order, the fields' own Edit commands and the timers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/menubar.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/form/mminmax.h"
#include "mainwindow/mainwindowfixture.h"
#include "texts/popuplists.h"

namespace {

// Open() creates the window and runs its set-up; a test may call it more than once, and may pass a
// function that binds steps before the controls open. The clock, the folders and the scheduler
// come from the fixture's fakes, so time passes only when a test moves it.
struct MainForm : ::testing::Test, MainWindowFixture {};

// An index below 0 marks a control that belongs to no array: PlusRate stays PlusRate, while the
// member 3 of Prefix becomes Prefix(3).
std::string Named(const platform::Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

// The inventory in the order of creation.
const std::vector<std::string> kInventory = {"CalculationTitleShadow",
                                             "CalculationTitle",
                                             "OTButtonCalcs",
                                             "OTButtonLeft",
                                             "OTButtonRight",
                                             "OTButtonClear",
                                             "OTButtonHelp",
                                             "FieldInput(0)",
                                             "FieldInput(1)",
                                             "FieldDate(0)",
                                             "FieldInput(2)",
                                             "FieldDate(1)",
                                             "FieldInput(3)",
                                             "FieldInput(4)",
                                             "FieldInput(5)",
                                             "DetailField",
                                             "HeaderCanvas",
                                             "LabelInput(0)",
                                             "Prefix(0)",
                                             "PlusRate",
                                             "LabelInput(1)",
                                             "LabelInput(2)",
                                             "LabelInput(3)",
                                             "Prefix(3)",
                                             "LabelInput(4)",
                                             "Prefix(4)",
                                             "LabelInput(5)",
                                             "Prefix(5)",
                                             "PopupFixedVariableInterest",
                                             "PopupDuration",
                                             "PopupAnnuity",
                                             "PopupPeriods(0)",
                                             "PopupPeriods(1)",
                                             "Notation(0)",
                                             "PopupGradient",
                                             "DetailString",
                                             "inputISO(0)",
                                             "inputISO(1)",
                                             "inputISO(2)",
                                             "inputISO(3)",
                                             "ProgressBarCalculating",
                                             "PopupMainTable",
                                             "Separators(0)",
                                             "PopupCreditCardPayment",
                                             "PopupFindRatePayment",
                                             "PopupFindValue",
                                             "PopupBondCouponFrequency",
                                             "Notation(3)",
                                             "PopupBondYieldQuote",
                                             "inputISO(4)",
                                             "inputISO(5)",
                                             "DetailPeriodsDates",
                                             "PopupDateAdjustmentDateSeries",
                                             "PopupArrowDetails",
                                             "PopupDayCount",
                                             "PopupInvestmentOccurs",
                                             "PopupFactorCompoundingType",
                                             "PopupFactorPaymentType",
                                             "PopupDepreciationType",
                                             "PopupDepreciationMACRSLife",
                                             "PopupDepreciationMACRSConvention",
                                             "PopupMACRSStart",
                                             "Notation(4)",
                                             "LabelFixed(3)",
                                             "PopupLifeAnnuityPPY",
                                             "PopupLoanExtraPmtPPY",
                                             "PopupOptionCallPut",
                                             "PopupLifeTableCountry",
                                             "PopupLifeTableYear",
                                             "Notation(5)",
                                             "BevelButtonResult(0)",
                                             "BevelButtonResult(1)",
                                             "BevelButtonResult(2)",
                                             "BevelButtonResult(3)",
                                             "TimerWaitForMoreInput",
                                             "TimerShowArrowDetails",
                                             "WaitDetailCalculate",
                                             "PopupYearLength",
                                             "PopupHolidayCountry",
                                             "LabelFocus"};

}  // namespace

TEST_F(MainForm, WindowHoldsTheEightyControlsInTheirOrder) {
  // The window opens at its minimum size. The sizes and positions in the other tests start from
  // this 440 by 502.
  WMain& w = Open();
  EXPECT_EQ(w.Title(), "Corvex");
  EXPECT_EQ(w.Width(), 440);
  EXPECT_EQ(w.Height(), 502);
  EXPECT_EQ(w.MinWidth(), 440);
  EXPECT_EQ(w.MinHeight(), 502);
  EXPECT_EQ(w.MaxWidth(), 640);
  EXPECT_EQ(w.MaxHeight(), 1600);
  // Compared as a whole list, so an added, missing or moved control fails. A new control has to be
  // entered in the inventory at its place in the creation order.
  std::vector<std::string> names;
  for (auto& c : w.Controls()) names.push_back(Named(*c));
  EXPECT_EQ(names, kInventory);
  EXPECT_TRUE(w.IsOpen());
  EXPECT_FALSE(w.Visible()) << "the window opens hidden; the application shows it";
  EXPECT_NE(w.values, nullptr);
  EXPECT_NE(w.cv, nullptr);
}

TEST_F(MainForm, ArraysHaveGapsThatFindNothing) {
  WMain& w = Open();
  struct Missing {
    const char* name;
    int index;
  };
  // Both kinds of miss are covered: holes inside an array, such as Prefix(1), and indexes past its
  // end, such as FieldInput(6). LabelFixed has 3 but neither 0 nor 4.
  for (Missing m : {Missing{"Prefix", 1},
                    {"Prefix", 2},
                    {"Notation", 1},
                    {"Notation", 2},
                    {"LabelFixed", 0},
                    {"LabelFixed", 4},
                    {"FieldInput", 6},
                    {"FieldDate", 2}})
    EXPECT_EQ(w.Find(m.name, m.index), nullptr) << m.name << "(" << m.index << ")";
  EXPECT_EQ(w.Prefix.Find(1), nullptr);
  EXPECT_EQ(w.Notation.Find(2), nullptr);
  EXPECT_EQ(w.LabelFixed.Find(0), nullptr);
  EXPECT_EQ(w.FieldInput.Find(6), nullptr);
  EXPECT_EQ(w.FieldInput.Find(-1), nullptr);
  // The call form throws where Find returns null. Code that may meet a gap must use Find and test
  // the result.
  EXPECT_THROW(w.Prefix(1), std::out_of_range);
  EXPECT_THROW(w.LabelFixed(0), std::out_of_range);
  EXPECT_THROW(w.FieldInput(6), std::out_of_range);
  // Members by name and index are the array's members, each carrying its index.
  EXPECT_EQ(w.Find("Prefix", 3), &w.Prefix(3));
  EXPECT_EQ(w.Find("LabelFixed", 3), &w.LabelFixed(3));
  EXPECT_EQ(w.Find("BevelButtonResult", 2), &w.BevelButtonResult(2));
  EXPECT_EQ(w.Find("DetailField"), &w.DetailField);
  // Iterating visits the existing members only, in index order, so the position in a loop is not
  // the index; loops must ask the member for it.
  std::vector<int> prefixes;
  for (auto& p : w.Prefix) prefixes.push_back(p.Index());
  EXPECT_EQ(prefixes, (std::vector<int>{0, 3, 4, 5}));
}

TEST_F(MainForm, EveryNumberFieldRaisesOneHandlerThatReadsTheIndex) {
  WMain& w = Open();
  std::vector<int> raised;
  // Attached once to the array and not to each field. The handler receives the field that raised
  // the event and learns the index from it.
  w.FieldInput.Handle(&platform::TextField::TextChange, [&](OTEditNumberField& f) { raised.push_back(f.Index()); });
  // Written in a mixed order, so that a handler that merely counted its calls would give a
  // different list.
  for (int k : {3, 0, 5, 1, 4, 2}) w.FieldInput(k).SetText("12");
  EXPECT_EQ(raised, (std::vector<int>{3, 0, 5, 1, 4, 2}));
}

TEST_F(MainForm, OpeningSetsUpTheFieldsButtonsAndLabels) {
  WMain& w = Open();
  // This is the state before a calculation is chosen: every field hidden, in the same column and
  // with the widest amount limits. The calculations then narrow and show what they need.
  for (auto& f : w.FieldInput) {
    SCOPED_TRACE(Named(f));
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.Left(), 262);
    EXPECT_EQ(f.Width(), 124);
    EXPECT_EQ(f.Minimum, 0);
    EXPECT_EQ(f.Maximum, MMinMax::gMaxAmt);
    EXPECT_FALSE(f.IsInteger);
    EXPECT_EQ(f.Type, 1);
  }
  EXPECT_EQ(w.FieldInput(4).LimitText(), 17);
  EXPECT_EQ(w.FieldInput(5).LimitText(), 13);
  for (auto& f : w.FieldDate) {
    SCOPED_TRACE(Named(f));
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.Left(), 262);
    EXPECT_EQ(f.Width(), 124);
    EXPECT_EQ(f.MinimumDay, 366);
    EXPECT_EQ(f.MaximumDay, 108477);
    EXPECT_EQ(f.LimitText(), 10) << "the longest date: two-digit day and month, four-digit year, two separators";
  }
  EXPECT_EQ(w.OTButtonHelp.ButtonStyle, 2);
  EXPECT_EQ(w.OTButtonHelp.Caption(), "?");
  EXPECT_TRUE(w.OTButtonHelp.CaptionCentered);
  EXPECT_TRUE(w.OTButtonHelp.CaptionBold);
  EXPECT_EQ(w.OTButtonHelp.CaptionTextSize, 14);
  struct Pictures {
    const OTButtonClass& button;
    int type;
  };
  // The three buttons share the picture style and differ only in the type, whereas the help button
  // above has a style of its own with a caption.
  for (Pictures p : {Pictures{w.OTButtonLeft, 2}, {w.OTButtonRight, 3}, {w.OTButtonClear, 5}}) {
    EXPECT_EQ(p.button.ButtonStyle, 1) << p.button.Name();
    EXPECT_EQ(p.button.ButtonType, p.type) << p.button.Name();
  }
  EXPECT_TRUE(w.OTButtonCalcs.HasMenu);
  EXPECT_EQ(w.ProgressBarCalculating.Left(), 30);
  EXPECT_EQ(w.ProgressBarCalculating.Width(), 395);
  EXPECT_EQ(w.DetailString.Text(), "Details");
  EXPECT_FALSE(w.DetailString.Visible());
  // The details title has its text from the start but is neither shown nor enabled yet.
  EXPECT_FALSE(w.DetailString.Enabled());
  EXPECT_FALSE(w.LabelFocus.Visible());
  EXPECT_TRUE(w.PopupArrowDetails.Value());
  EXPECT_EQ(w.PopupDayCount.HelpTag(), "Select the day count convention");
  EXPECT_EQ(w.PopupYearLength.HelpTag(), "Select the number of interest days in a year");
  EXPECT_EQ(w.PopupDateAdjustmentDateSeries.HelpTag(), "Select the date adjustment option");
  // A general text that holds until a field's limits are set and its tag is rewritten with them.
  EXPECT_EQ(w.FieldInput(2).HelpTag(), "Enter something here");
  EXPECT_EQ(w.DetailField.DefaultRowHeight, 16);
  EXPECT_EQ(w.DetailField.ColumnCount(), 5);
  EXPECT_EQ(w.DetailPeriodsDates.ColumnCount(), 2);

  // The label is hidden and moved to show that the prefix beside it does not depend on it:
  // Prefix(3) stays visible at its own position.
  w.LabelInput(3).SetVisible(false);
  w.LabelInput(3).SetLeft(60);
  EXPECT_TRUE(w.Prefix(3).Visible());
  EXPECT_EQ(w.Prefix(3).Left(), 228);
  EXPECT_EQ(w.Prefix(3).Top(), 140);
}

TEST_F(MainForm, OpeningFillsTheFixedPopupsWithoutSelectingARow) {
  WMain& w = Open();
  struct Filled {
    const PopupChoices& popup;
    std::vector<std::int32_t> codes;
  };
  // The codes are the values behind the rows, not row numbers: in the coupon frequency list row 0
  // stands for 1, row 1 for 2 and row 2 for 4. Code that selects a row must look up its position
  // first.
  const Filled filled[] = {
      {w.PopupFixedVariableInterest, {0, 1}},
      {w.PopupAnnuity, {0, 1, 2}},
      {w.PopupGradient, {0, 1, 2}},
      {w.PopupCreditCardPayment, {0, 1}},
      {w.PopupFindRatePayment, {0, 1}},
      {w.PopupFindValue, {0, 1}},
      {w.PopupBondCouponFrequency, {1, 2, 4}},
      {w.PopupBondYieldQuote, {0, 1}},
      {w.PopupFactorCompoundingType, {0, 1}},
      {w.PopupFactorPaymentType, {0, 1, 2}},
      {w.PopupLifeAnnuityPPY, {1, 2, 4, 12}},
      {w.PopupLoanExtraPmtPPY, {1, 2, 4, 6, 12, 24}},
      {w.PopupOptionCallPut, {0, 1}},
  };
  for (const Filled& f : filled) {
    EXPECT_EQ(f.popup.Values, f.codes) << f.popup.Name();
    EXPECT_EQ(f.popup.ListCount(), static_cast<int>(f.codes.size())) << f.popup.Name();
    // Filling leaves the list without a selected row, yet ValueSet reads 0. A ValueSet of 0
    // therefore does not prove that the row with code 0 is selected.
    EXPECT_EQ(f.popup.ListIndex(), -1) << f.popup.Name();
    EXPECT_EQ(f.popup.ValueSet, 0) << f.popup.Name();
  }
  // These lists get no rows at opening, so code that runs this early must not select a row in
  // them.
  for (const PopupChoices* empty : {&w.PopupDuration, &w.PopupDayCount, &w.PopupYearLength, &w.PopupHolidayCountry,
                                    &w.PopupDateAdjustmentDateSeries, &w.PopupDepreciationType})
    EXPECT_EQ(empty->ListCount(), 0) << empty->Name();
}

TEST_F(MainForm, LifeTableCountriesAreTheCountriesThatHaveTables) {
  const auto bundle = fakes.folders.resources;
  // Points the resources at a folder without tables just for the rebuild. The real folder is back
  // before the window opens, but the dictionary keeps its empty result until it is rebuilt.
  fakes.folders.resources = fakes.folders.root / "NoTables";
  lifeTables.Rebuild();
  fakes.folders.resources = bundle;
  EXPECT_EQ(Open().PopupLifeTableCountry.ListCount(), 0) << "no life tables installed";
  // Reads the bundle's tables again. The window opened above is not used any further; the second
  // Open below fills its list from the new contents.
  lifeTables.Rebuild();
  const auto names = MGlobalsAndConstants::gPopupLifeTableCountryName;
  const auto ids = MGlobalsAndConstants::gPopupLifeTableCountryID;
  // The names and the ids are parallel lists and must be replaced together. Of the two entries
  // only US has tables, so the expected count is 1 and not 2.
  MGlobalsAndConstants::gPopupLifeTableCountryName = {"", "United States"};
  MGlobalsAndConstants::gPopupLifeTableCountryID = {"", "US"};
  WMain& w = Open();
  EXPECT_EQ(w.PopupLifeTableCountry.ListCount(), 1) << "the bundle's tables";
  EXPECT_EQ(w.PopupLifeTableCountry.ListIndex(), -1) << "filling selects nothing";
  // These globals outlive the test, so the saved lists are put back. The expectations above do not
  // end the test when they fail, so a failed count still reaches this point.
  MGlobalsAndConstants::gPopupLifeTableCountryName = names;
  MGlobalsAndConstants::gPopupLifeTableCountryID = ids;
}

// The details list opens before every option pop-up: its Open step attaches counting handlers
// to their Change events, which a fill at opening must not reach.
TEST_F(MainForm, NoPopupChangeReachesTheWindowWhileTheFormOpens) {
  // Declared before Open because the handlers keep a reference to it and go on using it after the
  // window has opened.
  std::vector<std::string> changed;
  int opened = 0;
  Open([&](WMainSteps& steps) {
    // Runs in the middle of opening, when the controls already exist but the option lists are not
    // yet filled. Handlers attached after Open returned would miss exactly the events this test is
    // about.
    steps.DetailField_Open.Bind([&](WMain& w) {
      ++opened;
      for (auto& c : w.Controls())
        if (auto* popup = dynamic_cast<PopupChoices*>(c.get())) {
          // Copied into the handler by value, since this local ends with each pass of the loop
          // while the handler stays attached.
          const std::string name = Named(*popup);
          popup->Change.Handle([&changed, name] { changed.push_back(name); });
        }
      // The cast above reaches only the PopupChoices controls, so the two life table lists are
      // attached by name.
      w.PopupLifeTableCountry.Change.Handle([&] { changed.push_back("PopupLifeTableCountry"); });
      w.PopupLifeTableYear.Change.Handle([&] { changed.push_back("PopupLifeTableYear"); });
    });
  });
  // Guards against an empty success: if the step never ran, no handler would be attached and the
  // list of changes would be empty for the wrong reason.
  EXPECT_EQ(opened, 1);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(changed.empty()) << changed.front();
  w().PopupAnnuity.SetListIndex(1);
  EXPECT_EQ(changed, std::vector<std::string>{"PopupAnnuity"}) << "the handlers were attached";
}

TEST_F(MainForm, ResizingMovesAndStretchesByTheLocks) {
  WMain& w = Open();
  // Keeps the position and makes the window 200 wider, up to its maximum width. Controls locked to
  // the right edge move by 200, and those locked to both sides grow by 200.
  w.SetBounds(w.Left(), w.Top(), 640, 502);
  for (auto& f : w.FieldInput) EXPECT_EQ(f.Left(), 462) << Named(f);
  for (auto& f : w.FieldDate) EXPECT_EQ(f.Left(), 462) << Named(f);
  for (auto& l : w.LabelInput) {
    EXPECT_EQ(l.Width(), 446) << Named(l);
    // At the new width the label runs to 466 and its field starts at 462. Both edges must follow
    // the right side of the window for this overlap of 4 to hold.
    EXPECT_EQ(l.Left() + l.Width() - w.FieldInput(l.Index()).Left(), 4) << Named(l) << " runs under its field";
  }
  struct Place {
    const platform::Control& c;
    int left, top, width, height;
  };
  // Two examples of the locks: the progress bar stays at 30 and grows from 395 to 595, while
  // Prefix(3) keeps its width and moves from 228 to 428. Controls at 650 lie beyond the right edge
  // of the 640 wide window.
  const Place places[] = {
      {w.DetailField, 0, 294, 640, 194},
      {w.PopupMainTable, 650, 194, 158, 18},
      {w.PopupAnnuity, 635, 138, 136, 18},
      {w.PopupArrowDetails, 10, 276, 12, 12},
      {w.DetailString, 29, 273, 139, 18},
      {w.ProgressBarCalculating, 30, 278, 595, 12},
      {w.Prefix(3), 428, 140, 6, 12},
      {w.inputISO(1), 595, 81, 30, 18},
      {w.OTButtonHelp, 600, 11, 24, 23},
      {w.CalculationTitle, 21, 11, 435, 21},
      {w.BevelButtonResult(3), 228, 246, 412, 25},
      {w.DetailPeriodsDates, 650, -52, 149, 51},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(Named(p.c));
    EXPECT_EQ(p.c.Left(), p.left);
    EXPECT_EQ(p.c.Top(), p.top);
    EXPECT_EQ(p.c.Width(), p.width);
    EXPECT_EQ(p.c.Height(), p.height);
  }
  // Now only the height changes, by 100. The two lists grow by that amount, 194 to 294 and 51 to
  // 151, with the dates list keeping its top, and the input rows stay where they are.
  w.SetBounds(w.Left(), w.Top(), 640, 602);
  EXPECT_EQ(w.DetailField.Height(), 294);
  EXPECT_EQ(w.DetailPeriodsDates.Height(), 151);
  EXPECT_EQ(w.DetailPeriodsDates.Top(), -52);
  EXPECT_EQ(w.FieldInput(0).Top(), 54);
}

TEST_F(MainForm, TabSkipsHiddenFieldsAndReachesTheDetailsList) {
  WMain& w = Open();
  // Fields 0 to 2 and both date fields stay hidden as they were at opening, so the cycle is
  // expected to pass over them.
  for (int k : {3, 4, 5}) w.FieldInput(k).SetVisible(true);
  // The option pop-ups and the details triangle, which Tab reaches too, are laid out by the
  // calculations; here they are hidden.
  for (const auto& c : w.Controls())
    if (c->FocusFromKeysOnly()) c->SetVisible(false);
  w.SetFocus(&w.FieldInput(3));
  w.FocusNext();
  EXPECT_EQ(w.Focus(), &w.FieldInput(4));
  w.SetFocus(&w.FieldInput(5));
  w.FocusNext();
  EXPECT_EQ(w.Focus(), &w.DetailField);
  w.FocusNext();
  EXPECT_EQ(w.Focus(), &w.FieldInput(3)) << "the cycle starts again at the first shown field";
  // The result buttons, hidden here with the other controls that only the keyboard focuses, are
  // among them.
  for (auto& b : w.BevelButtonResult) EXPECT_TRUE(b.AcceptsFocus() && b.FocusFromKeysOnly() && !b.Shown()) << Named(b);
  // Eight steps are two full rounds of the four stops: the three shown fields and the details
  // list. A hidden control that took the focus anywhere in the cycle would show up here.
  for (int i = 0; i < 8; ++i) {
    w.FocusNext();
    EXPECT_TRUE(w.Focus() == &w.FieldInput(3) || w.Focus() == &w.FieldInput(4) || w.Focus() == &w.FieldInput(5) ||
                w.Focus() == &w.DetailField)
        << Named(*w.Focus());
  }
}

TEST_F(MainForm, EditTodayFillsTheFocusedDateFieldThroughItsOwnHandler) {
  // The clock is set and today is computed from it before the window opens, so the expected text
  // does not depend on the day the test runs.
  fakes.clock.now = {2011, 6, 30, 9, 0, 0};
  MDates::SetupToday();
  WMain& w = Open();
  // Nothing is attached to the application responder, so it is the field with the focus that has
  // to answer the command.
  platform::MenuResponder application;
  Menu bar;
  platform::CommandRouter router(bar, application);
  // Both the window and the date field start hidden; they are shown before the field is given the
  // focus.
  w.Show();
  w.FieldDate(0).SetVisible(true);
  w.SetFocus(&w.FieldDate(0));
  EXPECT_TRUE(w.FieldDate(0).HasFocus) << "kept by the window's focus handler";
  EXPECT_TRUE(router.Choose("EditToday"));
  EXPECT_EQ(w.FieldDate(0).Text(), MDates::DaynumberToDateString(MGlobalsAndConstants::gToday));
  // The literal backs up the line before it, which would also pass if the conversion to text were
  // wrong in the same way on both sides.
  EXPECT_EQ(w.FieldDate(0).Text(), "06/30/2011");
  EXPECT_TRUE(w.FieldDate(0).IsValid);
  // Only the field with the focus takes the date; the second date field stays empty.
  EXPECT_EQ(w.FieldDate(1).Text(), "");
  w.Hide();
}

TEST_F(MainForm, ArrowTimerFiresOnce100MsAfterCreationAndTheOthersStayOff) {
  WMain& w = Open();
  int arrow = 0, wait = 0, detail = 0;
  // The timer has been running since the window was created, but the fake scheduler moves only
  // through Advance, so handlers attached now still miss nothing.
  w.TimerShowArrowDetails.Action.Handle([&] { ++arrow; });
  w.TimerWaitForMoreInput.Action.Handle([&] { ++wait; });
  w.WaitDetailCalculate.Action.Handle([&] { ++detail; });
  EXPECT_EQ(w.TimerWaitForMoreInput.Period(), 500);
  EXPECT_EQ(w.WaitDetailCalculate.Period(), 500);
  // 99 and then 1 pin the interval exactly: an earlier firing fails the first expectation and a
  // later one the second.
  fakes.scheduler.Advance(99);
  EXPECT_EQ(arrow, 0);
  fakes.scheduler.Advance(1);
  EXPECT_EQ(arrow, 1);
  // Long enough for about twenty periods of the two timers set to 500. That they never fire shows
  // they are switched off and not just slow, and the arrow timer does not repeat.
  fakes.scheduler.Advance(10000);
  EXPECT_EQ(arrow, 1);
  EXPECT_EQ(wait, 0);
  EXPECT_EQ(detail, 0);
  EXPECT_EQ(w.TimerShowArrowDetails.Mode(), platform::Timer::ModeOff);
}
