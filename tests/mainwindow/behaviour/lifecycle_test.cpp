// The main window's life: opening on the stored calculation, the first set-up, activation and
// deactivation, closing through the application's quit sequence, and resizing. The other
// folders' steps are the recording table's, with small fakes where a case needs their effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menubar.h"
#include "currencies/workingcurrencies.h"
#include "lifetables/lifetablesdictionary.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "platform/window.h"
#include "plist/plist.h"
#include "plist/safefile.h"
#include "plist/savefailures.h"
#include "prefs/cxdocvalues.h"
#include "prefs/mpreferences.h"
#include "tables/tablesfolder.h"
#include "texts/locmenucalculation.h"
#include "texts/locmessage.h"
#include "widgets/loadpictures.h"
#include "widgets/menuicons.h"
#include "widgets/otbuttonclass.h"

namespace {

namespace G = MGlobalsAndConstants;

// The window, the call log, the application and the platform fakes used in the cases are not
// declared here, so they come from the fixture. They last for a whole test, so a case that opens
// several windows in a loop has to reset the window, and often the log or the alerts, between
// passes.
struct Lifecycle : ::testing::Test, MainWindowFixture {
  std::string MenuText(const char* item) { return application.menuBar.Find(item)->Text(); }
  // A values file in the fake data folder that names the calculation.
  static void StoreCalculation(std::int32_t id) {
    // Has to run before the window opens, because the stored calculation takes effect during the
    // opening. Calling it afterwards would leave the window on the calculation it already chose.
    CXDocValues stored(nullptr, DocumentDefaults{});
    stored.Calculation = id;
    stored.SaveValuesToPlist();
  }
  // Asks for the first set-up explicitly. The cases about the stored calculation, the stored
  // details state and the end of the start-up go through here; the others call Open() and drive
  // the events themselves.
  WMain& OpenAsTheProgram(const WMain::Binder& bind = {}) { return Open(bind, WMain::Opening::FirstSetUp); }
  int Repaints() const { return repaints; }
  // The handler adds to the fixture's counter and nothing here sets it back. A test that wants the
  // repaints of one step sets repaints to 0 just before that step or compares running totals.
  void CountRepaints(WMain& w) {
    w.Changed.Add([this](platform::WindowProp p) {
      if (p == platform::WindowProp::Repaint) ++repaints;
    });
  }
  int repaints = 0;
};

// Not the opposite of HeaderButtonsDisabled: with two of the five buttons disabled, both functions
// return false. A test therefore has to use the one that states the condition for all five.
bool HeaderButtonsEnabled(WMain& w) {
  for (OTButtonClass* b : {&w.OTButtonCalcs, &w.OTButtonLeft, &w.OTButtonRight, &w.OTButtonClear, &w.OTButtonHelp})
    if (b->State() == OTButtonClass::StateDisabled) return false;
  return true;
}
bool HeaderButtonsDisabled(WMain& w) {
  for (OTButtonClass* b : {&w.OTButtonCalcs, &w.OTButtonLeft, &w.OTButtonRight, &w.OTButtonClear, &w.OTButtonHelp})
    if (b->State() != OTButtonClass::StateDisabled) return false;
  return true;
}
// Gives a count rather than a yes or no, so that a partly enabled row shows up: the deactivation
// test expects exactly 0 while inactive and exactly 4 after the activation.
int EnabledResultButtons(WMain& w) {
  int n = 0;
  for (TBBevelButtonResult& b : w.BevelButtonResult) n += b.ButtonEnabled() ? 1 : 0;
  return n;
}

}  // namespace

// Calculation 16 is kept, while 54, 55, 99 and a missing file all lead to 22. The alert list must
// stay empty in each case, so the fallback is silent.
TEST_F(Lifecycle, OpensOnTheStoredCalculationOrOn22WithoutAMessage) {
  struct Case {
    const char* file;
    std::int32_t stored;  // -1: no values file
    std::int32_t opened;
  };
  for (const Case& c : {Case{"none", -1, 22}, Case{"an assets calculation", 16, 16}, Case{"54", 54, 22},
                        Case{"55", 55, 22}, Case{"99", 99, 22}}) {
    // Declared inside the loop, so the alerts checked below belong to this case alone.
    platform::FakeServices services;
    MDates::SetupToday();
    if (c.stored >= 0) StoreCalculation(c.stored);
    WMain& w = OpenAsTheProgram();
    EXPECT_EQ(w.values->Calculation, c.opened) << "values file: " << c.file;
    EXPECT_EQ(w.LastCalc, c.opened) << "values file: " << c.file;
    EXPECT_TRUE(services.alerts.shown.empty()) << "values file: " << c.file;
    // The window is a fixture member and would outlive this pass, while the services are local to
    // it. Resetting here destroys the window before the fakes it was opened with.
    window.reset();
  }
}

// The values file is written once, before the loop. The second pass relies on it still naming the
// life calculation after the first window opened on 7 instead.
TEST_F(Lifecycle, ALifeCalculationWithoutLifeTablesShowsOneAlertAndOpensOn7) {
  StoreCalculation(Calc::Probability);
  for (bool emptyIndex : {false, true}) {
    // The order false, then true matters. The first pass has already pointed the resources at
    // NoBundle, so this rebuild scans a folder without life tables and leaves an empty index. With
    // true first it would scan the fixture's own resources.
    if (emptyIndex) lifeTables.Rebuild();
    fakes.folders.resources = fakes.folders.root / "NoBundle";
    // The fakes serve both passes, so without this the second opening would find the first one's
    // alert and the count of 1 would fail.
    fakes.alerts.shown.clear();
    WMain& w = OpenAsTheProgram();
    const char* index = emptyIndex ? "an empty index" : "an index never scanned";
    EXPECT_EQ(w.values->Calculation, Calc::Amortization) << index;
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << index;
    EXPECT_EQ(fakes.alerts.shown[0].message, "Error");
    EXPECT_EQ(fakes.alerts.shown[0].explanation,
              "Corvex could not locate any valid life table files.\r"
              "All calculations that are based on life tables are disabled.");
    window.reset();
  }
}

TEST_F(Lifecycle, FirstSetUpSwitchesWithoutSavingAndEndsTheStartUp) {
  // Needed before the opening, so that the group menu icon whose name is compared at the end is
  // there.
  LoadPictures::SetupPictures();
  application.Flags().startingUp = true;
  bool restoringAtTheSwitch = false;
  // The watch is handed each recorded call as text with its arguments, which lets the test look at
  // or change the window in the middle of the opening.
  log.watch = [&](WMain& window, const std::string& call) {
    // The buttons start disabled, as after a deactivation.
    if (call == "LanguageSpecific()")
      for (OTButtonClass* b : {&window.OTButtonCalcs, &window.OTButtonLeft, &window.OTButtonRight,
                               &window.OTButtonClear, &window.OTButtonHelp})
        b->SetEnabled(false);
    // Has to be read during the switch: IsRestoring is false again by the time the opening
    // returns, so a check afterwards could not tell whether it was ever set.
    if (call == "ChangeLabels()") restoringAtTheSwitch = window.IsRestoring;
  };
  WMain& w = OpenAsTheProgram();
  EXPECT_FALSE(application.Flags().startingUp);
  EXPECT_EQ(w.LastCurrency, MCurrencies::gCurrency);
  EXPECT_TRUE(HeaderButtonsEnabled(w));
  EXPECT_EQ(log.Count("InputSave"), 0) << "the empty fields must not overwrite the stored inputs";
  EXPECT_TRUE(restoringAtTheSwitch);
  EXPECT_FALSE(w.IsRestoring);
  EXPECT_FALSE(w.DoingUpdate);
  // With its argument written out, the name matches that exact call; a bare name such as InputSave
  // matches the call recorded as "InputSave()".
  EXPECT_EQ(log.Count("InputRestoreSaved(1)"), 1) << "the switch of the start-up restores what was kept at quit";
  EXPECT_LT(log.Position("LanguageSpecific"), log.Position("ChangeLabels"));
  ASSERT_NE(w.cv->BankHolidays, nullptr);
  EXPECT_FALSE(w.cv->BankHolidays->CountryKeys.empty());
  EXPECT_EQ(w.MenuGroupSelectedPicture, MenuIcons::IconName(*LoadPictures::GetGroupMenuIcon(), 12, 12));
  EXPECT_EQ(w.MenuGroupDeselectedPicture, MenuIcons::IconName(LoadPictures::Picture{}, 12, 12));
  EXPECT_FALSE(w.Visible()) << "the application shows the window";
  // The pictures belong to LoadPictures and not to the window, so they would stay set up for later
  // tests.
  LoadPictures::ResetForTesting();
}

TEST_F(Lifecycle, FirstSetUpOpensOrClosesTheDetailsAsStored) {
  for (bool shown : {true, false}) {
    CXDocValues stored(nullptr, DocumentDefaults{});
    stored.Calculation = Calc::Amortization;
    stored.DetailShown = shown;
    stored.SaveValuesToPlist();
    // The log runs on over both passes. Without this the second pass would add the DetailShow
    // calls of the first to its count, and the positions would refer to the first opening.
    log.Clear();
    WMain& w = OpenAsTheProgram([](WMainSteps& s) {
      // The recording step alone changes nothing in the window. This fake stores the state asked
      // for, so that later steps of the set-up see the details area as opened or closed.
      s.DetailShow.Bind([](WMain& window, bool show) { window.values->DetailShown = show; });
      // Calculation 7 has a schedule: the switch keeps the details area as it found it.
      s.ChangeLabels.Bind([](WMain& window) { window.HasSchedule = true; });
    });
    const char* as = shown ? "stored open" : "stored closed";
    EXPECT_EQ(w.PopupArrowDetails.Value(), shown) << as;
    // Closing the triangle runs its Action, which closes the area too.
    EXPECT_EQ(log.Count("DetailShow(false)"), shown ? 0 : 2) << as;
    EXPECT_LT(log.Position("DetailShow"), log.Position("ChangeLabels")) << as;
    EXPECT_EQ(w.DetailString.Visible(), shown) << as;
    EXPECT_EQ(MenuText("CalculationDetail"),
              shown ? LocMenuCalculation::HideDetails() : LocMenuCalculation::ShowDetails())
        << as;
    window.reset();
  }
}

TEST_F(Lifecycle, ActivationCalculatesFirstAndAfterMidnightOnly) {
  WMain& w = Open();
  // An activation with this pop-up visible may also calculate because the chosen rate table has
  // gone, as ActivationFollowsTheRateTablesOfTheFolder shows. Hiding it leaves the date as the
  // reason under test.
  w.PopupMainTable.SetVisible(false);
  w.Event_Activate();
  EXPECT_EQ(log.Count("Calculate"), 1) << "LastToday is 0 until the first deactivation";
  // Deactivating stores today's day number in LastToday. The next activation compares against it,
  // finds the same day and does not calculate.
  w.Event_Deactivate();
  log.Clear();
  w.Event_Activate();
  EXPECT_EQ(log.Count("Calculate"), 0) << "the same day";
  w.Event_Deactivate();
  // Five seconds into the next day. The deactivation comes first, so LastToday still holds the day
  // before when the window is activated.
  fakes.clock.now = {2009, 3, 16, 0, 0, 5};
  log.Clear();
  w.Event_Activate();
  EXPECT_EQ(log.Count("Calculate"), 1) << "after midnight";
  EXPECT_EQ(G::gToday, MDates::DaynumberFromDayMonthYear(16, 3, 2009));
}

// A printout reads what the window shows: an activation while one holds the window (the user back
// from the currencies window, past midnight) leaves the window as it was until the printout has
// ended, then takes the same steps an activation takes; a window no longer active takes them at
// its next activation.
TEST_F(Lifecycle, AnActivationWhileAPrintoutHoldsTheWindowTakesWhatChangedOnceItEnds) {
  // Gives the activation two things to catch up on, a new day and a pending currency change, and
  // clears the log so that it holds that activation's calls alone. The clock moves on one more day
  // at each use and is not set back.
  const auto activatedAfterAChange = [&](WMain& w) {
    w.Event_Deactivate();
    fakes.clock.now.day += 1;
    application.Flags().currencyChangePending = true;
    log.Clear();
    w.Event_Activate();
  };
  // A run without a printout supplies the expected calls. The number of Calculate calls is taken
  // from it rather than written down, so the cases below hold however many an activation makes.
  WMain& reference = Open();
  reference.PopupMainTable.SetVisible(false);
  reference.Event_Activate();
  activatedAfterAChange(reference);
  const std::vector<std::string> taken = log.Names();
  // Guards the comparison: if the reference run converted or calculated nothing, matching it later
  // would prove nothing.
  ASSERT_EQ(std::count(taken.begin(), taken.end(), "CurrencyConvert"), 1);
  ASSERT_GE(std::count(taken.begin(), taken.end(), "Calculate"), 1);
  window.reset();

  for (const bool activeAtTheEnd : {true, false}) {
    const std::string as = activeAtTheEnd ? "active at the end" : "inactive at the end";
    WMain& w = Open();
    w.PopupMainTable.SetVisible(false);
    w.Event_Activate();
    // Held in an optional so that reset() can end the printout in the middle of the test, while
    // the window is still open.
    std::optional<platform::PrintoutHold> hold(std::in_place, w);
    activatedAfterAChange(w);
    EXPECT_EQ(log.Count("CurrencyConvert"), 0) << as;
    EXPECT_EQ(log.Count("Calculate"), 0) << as;
    // The flag has to stay set while the printout runs; clearing it without converting would lose
    // the currency change.
    EXPECT_TRUE(application.Flags().currencyChangePending) << as;
    if (!activeAtTheEnd) w.Event_Deactivate();
    log.Clear();
    hold.reset();
    EXPECT_TRUE(log.calls.empty()) << "not inside the printout's wind-up: " << as;
    // The end of the hold only schedules the work; moving the fake scheduler on is what runs it.
    // An active window catches up here, an inactive one still does nothing and waits for the
    // activation below.
    fakes.scheduler.Advance(1);
    if (!activeAtTheEnd) {
      EXPECT_TRUE(log.calls.empty()) << as;
      w.Event_Activate();
    }
    const std::vector<std::string> names = log.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "CurrencyConvert"), 1) << as;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Calculate"), std::count(taken.begin(), taken.end(), "Calculate"))
        << as;
    EXPECT_FALSE(application.Flags().currencyChangePending) << as;
    window.reset();
  }
}

TEST_F(Lifecycle, ActivationFollowsTheRateTablesOfTheFolder) {
  // The field restores serves two checks, the number of InputRestoreDates calls and the number of
  // Calculate calls, since both are expected together or not at all.
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> refills;  // the rows of each refill in turn
    bool alert;
    int setups;
    int restores;
  };
  const std::vector<Case> cases = {
      {"the folder is empty", {{}, {"Default Table"}}, true, 2, 1},
      {"the chosen table has gone", {{"Other", "Prime"}}, false, 1, 1},
      {"the chosen table is still there", {{"Other", "Mine"}}, false, 1, 0},
  };
  for (const Case& c : cases) {
    platform::FakeServices services;
    std::filesystem::create_directories(services.folders.Documents());
    int refill = 0;
    WMain& w = Open([&](WMainSteps& s) {
      // Selects the document's table, or the first; records the name selected.
      s.PopupMainTableSetup.Bind([&](WMain& window) {
        platform::PopupMenu& popup = window.PopupMainTable;
        popup.DeleteAllRows();
        // Refills beyond the list repeat its last entry. For the empty folder, refill 0 gives no
        // rows, refill 1 gives "Default Table", and so would any later one.
        const auto& rows = c.refills.at(static_cast<size_t>(std::min<int>(refill++, int(c.refills.size()) - 1)));
        // With "Mine" stored, the rows Other and Prime leave this at 0, so "Other" is selected and
        // the stored name changes. The rows Other and Mine move it to 1 and the name stays.
        // Without rows it is -1 and the name is left alone.
        int chosen = rows.empty() ? -1 : 0;
        for (size_t i = 0; i < rows.size(); ++i) {
          popup.AddRow(rows[i]);
          if (rows[i] == window.values->MainWindowInterestTablename) chosen = static_cast<int>(i);
        }
        popup.SetListIndex(chosen);
        if (chosen >= 0) window.values->MainWindowInterestTablename = popup.Text();
      });
    });
    // The rows of this fake refill name no files: the table pop-up's own handler, which reads
    // the selected table, is left out here (the option pop-up tests cover it).
    w.PopupMainTable.Change.Handle(nullptr);
    w.values->MainWindowInterestTablename = "Mine";
    w.PopupMainTable.SetVisible(true);
    // Makes the activation fall on the same day as the last one, so a Calculate in the log comes
    // from the rate tables and not from a new date.
    w.cv->LastToday = G::gToday;
    w.Event_Activate();
    EXPECT_EQ(services.alerts.shown.size(), c.alert ? 1u : 0u) << c.what;
    EXPECT_EQ(log.Count("PopupMainTableSetup"), c.setups) << c.what;
    EXPECT_EQ(log.Count("InputRestoreDates"), c.restores) << c.what;
    EXPECT_EQ(log.Count("Calculate"), c.restores) << c.what;
    if (c.restores > 0) {
      EXPECT_LT(log.Position("InputRestoreDates"), log.Position("Calculate")) << c.what;
    }
    if (c.alert) {
      // Searches again from just after the first refill to find the second, the one that follows
      // the folder check. The dates must not be restored before it, while the pop-up is still
      // empty.
      const int refillAfterCheck = log.Position("PopupMainTableSetup", log.Position("PopupMainTableSetup") + 1);
      EXPECT_LT(refillAfterCheck, log.Position("InputRestoreDates"));
      EXPECT_EQ(services.alerts.shown[0].explanation, LocMessage::ErrorNewDefaultTable());
      const auto table = MTables::TableFilePath(rateTables, MTables::kDefaultTableName);
      ASSERT_TRUE(table.has_value());
      EXPECT_TRUE(std::filesystem::exists(*table)) << "the folder check made the default table";
    }
    window.reset();
    log.Clear();
  }
}

TEST_F(Lifecycle, ActivationRefillsAVisibleMACRSLifePopupForTheStoredMethod) {
  struct Case {
    std::int32_t method;
    std::int32_t code;
    void (PopupChoices::*list)();  // nullptr: the pop-up is left alone
  };
  const std::vector<Case> cases = {
      {10, 70, &PopupChoices::SetupPeriodsDepreciationMACRS_DB200},
      {11, 120, &PopupChoices::SetupPeriodsDepreciationMACRS_ADR},
      {12, 120, &PopupChoices::SetupPeriodsDepreciationMACRS_ADR},
      {13, 275, &PopupChoices::SetupPeriodsDepreciationMACRS_SLM},
      {0, 0, nullptr},
  };
  for (const Case& c : cases) {
    WMain& w = Open();
    PopupChoices& life = w.PopupDepreciationMACRSLife;
    // Starts from the DB150 list, which is not the list of any case below, so that a refill can be
    // told from a pop-up left alone.
    life.SetupPeriodsDepreciationMACRS_DB150();
    const std::vector<std::int32_t> before = life.Values;
    w.values->DepreciationTypeMACRS = c.method;
    // All four stored lives are cleared and the code goes into the one field that belongs to the
    // method. For method 11 that is DepreciationMACRSLife150 = 120, so finding 120 selected shows
    // that the activation read that field. Method 0 falls through to the last field and stores 0
    // there.
    w.values->DepreciationMACRSLife200 = w.values->DepreciationMACRSLife150 = w.values->DepreciationMACRSLifeADS =
        w.values->DepreciationMACRSLifeGDS = 0;
    (c.method == 10   ? w.values->DepreciationMACRSLife200
     : c.method == 11 ? w.values->DepreciationMACRSLife150
     : c.method == 12 ? w.values->DepreciationMACRSLifeADS
                      : w.values->DepreciationMACRSLifeGDS) = c.code;
    std::vector<bool> updating;
    // Replaces the pop-up's own handler and notes DoingUpdate at each Change event. The refill
    // must raise at least one, and each must come while the flag is set, which marks it as not
    // made by the user.
    life.Change.Handle([&] { updating.push_back(w.DoingUpdate); });
    life.SetVisible(true);
    w.Event_Activate();
    if (c.list) {
      PopupChoices expected("expected");
      (expected.*c.list)();
      EXPECT_EQ(life.Values, expected.Values) << "method " << c.method;
      // A pop-up left without a selection has index -1, which becomes a huge size_t; at() then
      // throws and the test fails instead of reading outside the list.
      EXPECT_EQ(life.Values.at(static_cast<size_t>(life.ListIndex())), c.code) << "method " << c.method;
      ASSERT_FALSE(updating.empty()) << "method " << c.method;
      for (bool u : updating) EXPECT_TRUE(u) << "method " << c.method;
    } else {
      EXPECT_EQ(life.Values, before) << "method " << c.method;
      EXPECT_TRUE(updating.empty());
    }
    EXPECT_FALSE(w.DoingUpdate);
    window.reset();
  }
}

TEST_F(Lifecycle, ActivationRebuildsTheLifeTableIndex) {
  const std::filesystem::path bundle = fakes.folders.resources;
  fakes.folders.resources = fakes.folders.root / "NoBundle";
  // Scans a folder without life tables, so the index starts out unusable. The bundle is put back
  // later without another rebuild from the test, so the index can become usable again through the
  // activation alone.
  lifeTables.Rebuild();
  ASSERT_FALSE(lifeTables.CanDoLifeTableCalcs);
  WMain& w = Open();
  fakes.folders.resources = bundle;
  w.Event_Activate();
  EXPECT_TRUE(lifeTables.CanDoLifeTableCalcs) << "the bundle's life tables are seen";
}

TEST_F(Lifecycle, DeactivationStoresAndGreysActivationShowsAgain) {
  WMain& w = Open();
  CountRepaints(w);
  w.Event_Activate();
  w.SetBounds(120, 130, 460, 520);
  // The change of bounds above may repaint as well; starting from 0 here counts the deactivation
  // alone.
  repaints = 0;
  w.Event_Deactivate();
  EXPECT_TRUE(w.DeActivated);
  EXPECT_EQ(w.values->WindowLeft(), 120);
  EXPECT_EQ(w.values->WindowTop(), 130);
  EXPECT_EQ(w.values->WindowWidth(), 460);
  EXPECT_EQ(w.values->WindowHeight(), 520);
  EXPECT_EQ(w.cv->LastToday, G::gToday);
  EXPECT_TRUE(HeaderButtonsDisabled(w));
  EXPECT_EQ(EnabledResultButtons(w), 0);
  EXPECT_FALSE(w.CalculationTitleShadow.Visible());
  EXPECT_EQ(Repaints(), 1) << "the window redraws at once";

  // While inactive, edits made through other windows leave the results on screen.
  w.BevelButtonResult(0).SetResult("1,000.00");
  w.OutputReset();
  EXPECT_EQ(w.BevelButtonResult(0).Result(), "1,000.00");

  // Puts in a caption other than the expected one, so that "Save Results..." below shows the
  // activation wrote it.
  application.menuBar.Find("FileSaveResults")->SetText("Save Table...");
  w.Event_Activate();
  EXPECT_FALSE(w.DeActivated);
  EXPECT_TRUE(HeaderButtonsEnabled(w));
  EXPECT_EQ(EnabledResultButtons(w), 4);
  EXPECT_TRUE(w.CalculationTitleShadow.Visible());
  EXPECT_EQ(MenuText("FileSaveResults"), "Save Results...");
  EXPECT_EQ(MenuText("FilePrintResults"), "Print Results...");
  EXPECT_LT(log.Position("Calculate"), log.Position("InputRestoreFocusField"));
}

// In the first case the quit would go through, yet the close is refused with 0 quits: the sheet is
// checked before the quit sequence is started.
TEST_F(Lifecycle, CloseRefusedByTheSheetOrByTheQuitSequence) {
  struct Case {
    const char* what;
    bool sheet;
    bool quitGoesThrough;
    bool refused;
    int quits;
  };
  for (const Case& c : {Case{"sheet shown", true, true, true, 0}, Case{"quit refused", false, false, true, 1},
                        Case{"quit went through", false, true, false, 1}}) {
    // The application outlives each window, so its counters and flag are set back before each
    // case; otherwise the third case would count 2 quits.
    application.quits = 0;
    application.stops = 0;
    application.quitting = false;
    WMain& w = Open();
    w.sheetshown = c.sheet;
    application.quitGoesThrough = c.quitGoesThrough;
    // A result of true means that the close is refused.
    EXPECT_EQ(w.Event_CancelClose(false), c.refused) << c.what;
    EXPECT_EQ(application.quits, c.quits) << c.what;
    window.reset();
  }
}

TEST_F(Lifecycle, CloseSavesTheInputsThenTheRectangleThenTheValuesFile) {
  WMain& w = Open();
  w.Show();
  const std::filesystem::path file = MPreferences::DataFolder() / MPreferences::kValuesFileName;
  // Starts as true, the value the test rejects, so that the check fails if the watch never sees
  // InputSave.
  bool fileAtInputSave = true;
  int storedLeftAtInputSave = 0;
  log.watch = [&](WMain& window, const std::string& call) {
    if (call != "InputSave()") return;
    fileAtInputSave = std::filesystem::exists(file);
    storedLeftAtInputSave = window.values->WindowLeft();
  };
  w.values->Calculation = Calc::Amortization;
  w.SetBounds(150, 160, 470, 530);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(application.quits, 1);
  EXPECT_EQ(log.Count("InputSave"), 1);
  EXPECT_FALSE(fileAtInputSave);
  EXPECT_NE(storedLeftAtInputSave, 150) << "the rectangle is stored after the inputs";
  EXPECT_EQ(w.values->WindowLeft(), 150);
  ASSERT_TRUE(std::filesystem::exists(file));
  // Reads the file back into a separate plist, so the checks see what was written and not the
  // window's values. The default 0 differs from each expected number, so a missing key fails too.
  plist written(file);
  plistDict& general = written.root.child("General");
  EXPECT_EQ(general.GetInteger("Calculation", 0), Calc::Amortization);
  plistDict& rect = general.child("Window");
  EXPECT_EQ(rect.GetInteger("Left", 0), 150);
  EXPECT_EQ(rect.GetInteger("Top", 0), 160);
  EXPECT_EQ(rect.GetInteger("Width", 0), 470);
  EXPECT_EQ(rect.GetInteger("Height", 0), 530);
}

// The application's quit writes the values in its last step and asks there; a close that went
// without that step still writes them, and a failure is told.
TEST_F(Lifecycle, AFailedValuesSaveAtTheCloseIsToldWithTheFolderAndTheReason) {
  for (const auto& [step, error, reason] : savefailures::kSaveFailures) {
    SCOPED_TRACE(reason);
    WMain& w = Open();
    w.Show();
    fakes.alerts.shown.clear();
    // Set after the window has opened and local to the pass, so the failure hits the save at the
    // close and is gone before the next window opens. The close still returns true: a failed save
    // does not keep the window open.
    const plistfiles::SaveFault fault(step, error, MPreferences::kValuesFileName);
    ASSERT_TRUE(w.Close());
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    const platform::AlertRequest& alert = fakes.alerts.shown[0];
    EXPECT_NE(alert.message.find("\"" + std::string(MPreferences::kValuesFileName) +
                                 "\" could not be saved in the folder \"" + MPreferences::DataFolder().string() + "\""),
              std::string::npos)
        << alert.message;
    EXPECT_NE(alert.explanation.find(std::string("Reason: ") + reason + "."), std::string::npos) << alert.explanation;
    EXPECT_EQ(alert.actionCaption, "OK") << "told, not asked";
    window.reset();
  }
}

TEST_F(Lifecycle, CancelQuitStopsTheQuitBeepsAndBringsTheWindowToTheFront) {
  WMain& w = Open();
  w.Show();
  // Shown after the main window and therefore in front of it; without a second window the move to
  // the front could not be observed.
  platform::Window other("Other");
  other.Show();
  ASSERT_EQ(platform::Desktop::Front(), &other);
  application.quitting = true;
  w.CancelQuit();
  EXPECT_EQ(application.stops, 1);
  EXPECT_FALSE(application.TryingToQuit());
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_EQ(platform::Desktop::Front(), &w);
  // The second window is local to this test, so it is hidden before it goes out of scope.
  other.Hide();
  w.Hide();
}

// The log and the repaint counter are not cleared between the steps, so the numbers are running
// totals: one repaint after Resizing, two after Resized.
TEST_F(Lifecycle, ResizingRedrawsOnlyAndResizedAlsoRefits) {
  WMain& w = Open();
  CountRepaints(w);
  w.Event_Resizing();
  EXPECT_EQ(log.Count("ResultsResized"), 0);
  EXPECT_EQ(log.Count("DetailResized"), 0);
  EXPECT_EQ(Repaints(), 1);
  w.Event_Resized();
  EXPECT_EQ(log.Count("ResultsResized"), 1);
  EXPECT_EQ(log.Count("DetailResized"), 1);
  EXPECT_EQ(Repaints(), 2);
  // A change of the window's size raises its Resized event.
  w.SetBounds(w.Left(), w.Top(), w.Width() + 20, w.Height());
  // The second refit comes from the change of bounds alone, as the test does not call
  // Event_Resized again.
  EXPECT_EQ(log.Count("ResultsResized"), 2);
}
