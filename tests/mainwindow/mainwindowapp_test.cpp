// The application with the real main window: start-up ends with the window set up and in front,
// and every road to quitting leaves the main window open when another window refuses, or closes
// it last, saving what it keeps once. The failed saves of a quit are asked about in one question,
// once every window agreed to close (the currencies window's question first): go back or quit
// anyway.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/applicationfixture.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "plist/plist.h"
#include "plist/safefile.h"
#include "plist/savefailures.h"
#include "texts/locmessage.h"

namespace apptest {
namespace {

struct ProgramWindow : ApplicationTest {
  // The window records its closing steps into `log`, so it closes before the log goes.
  ~ProgramWindow() override { CloseEveryWindow(); }
  // Started with the real main window, its steps recording into `log`; the calculations use
  // no rate table.
  WMain& StartWithMainWindow() {
    Start([this](App::Application& application) {
      return CreateMainWindow(application, [this](WMainSteps& steps) {
        steps.RecordInto(log);
        steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
      });
    });
    return MainWindowOf(*app->MainWindow());
  }
  std::filesystem::path ValuesFile() const { return MPreferences::DataFolder() / MPreferences::kValuesFileName; }
  StepLog log;
};

// The date-options sheet as the main window sees it: attached while shown, and refusing to
// close during a quit through the window's cancel-quit step.
class StandInDateOptions : public platform::Window {
public:
  explicit StandInDateOptions(WMain& main) : Window("WDateOptions"), main_(main) {
    SetFrame(platform::WindowFrame::Sheet);
    CancelClose.Handle([this](bool) {
      if (main_.Application().TryingToQuit()) {
        main_.CancelQuit();
        return true;
      }
      main_.sheetshown = false;
      return false;
    });
    main_.sheetshown = true;
    Show();
  }

private:
  WMain& main_;
};

// Each failure by each road to quitting: File > Quit, or the main window's close box.
class ValuesSaveFailing : public ProgramWindow,
                          public ::testing::WithParamInterface<std::tuple<savefailures::SaveFailure, bool>> {
protected:
  const savefailures::SaveFailure& Failure() const { return std::get<0>(GetParam()); }
  // Quits by the road of the case, or by the other one; true when the main window closed.
  bool Quit(bool otherRoad = false) {
    if (std::get<1>(GetParam()) != otherRoad) return MainWindowOf(*app->MainWindow()).Close();
    EXPECT_FALSE(app->FileQuit());
    return MainWindowOf(*app->MainWindow()).IsClosed();
  }
  // Only the values file fails to save.
  plistfiles::SaveFault ValuesFault() const {
    return plistfiles::SaveFault(Failure().step, Failure().error, MPreferences::kValuesFileName);
  }
  void ExpectAskedAbout(size_t alert, const std::vector<std::string>& files) {
    ASSERT_LT(alert, fakes.alerts.shown.size());
    ExpectAskedToQuitAnyway(fakes.alerts.shown[alert], files, MPreferences::DataFolder(), Failure().reason);
  }
  std::int32_t StoredCalculation() const {
    plist written(ValuesFile());
    return written.root.child("General").GetInteger("Calculation", 0);
  }
};

}  // namespace

TEST_P(ValuesSaveFailing, GoingBackKeepsTheProgramRunningAndTheValuesForTheNextQuit) {
  WMain& w = StartWithMainWindow();
  platform::Window other("Other");
  other.Show();
  w.values->Calculation = Calc::Amortization;
  fakes.alerts.shown.clear();
  {
    const plistfiles::SaveFault fault = ValuesFault();
    fakes.alerts.answers = {1};  // Go Back
    EXPECT_FALSE(Quit());
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    ExpectAskedAbout(0, {MPreferences::kValuesFileName});
    EXPECT_FALSE(app->TryingToQuit());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(loopsEnded, 0);
    EXPECT_TRUE(other.IsClosed()) << "asked once every window agreed to close";
  }
  // The disk takes the file again: the next quit asks nothing and the file holds the values.
  EXPECT_TRUE(Quit(true));
  EXPECT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(StoredCalculation(), Calc::Amortization);
  EXPECT_EQ(log.Count("InputSave"), 2) << "once per quit's last saves, never again at the close";
}

TEST_P(ValuesSaveFailing, QuittingAnywayQuits) {
  StartWithMainWindow();
  fakes.alerts.shown.clear();
  const plistfiles::SaveFault fault = ValuesFault();
  fakes.alerts.answers = {3};  // Quit Anyway
  EXPECT_TRUE(Quit());
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  ExpectAskedAbout(0, {MPreferences::kValuesFileName});
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(log.Count("InputSave"), 1);
}

TEST_P(ValuesSaveFailing, EachFileIsAskedAboutOnceAndTheLastSavesInOneQuestion) {
  using Files = std::vector<std::string>;
  const std::string prefs = MPreferences::kPreferencesFileName;
  const std::string values = MPreferences::kValuesFileName;
  struct Case {
    const char* what;
    bool failingFromTheStart;  // else the disk fails while the other window closes
    std::deque<int> answers;
    std::vector<Files> questions;
  };
  const Case cases[] = {
      {"both files fail from the start: one question names both, once the other window closed",
       true,
       {1},
       {{prefs, values}}},
      {"both fail after the first write of the preferences, which the other window's close changes: one question "
       "names both",
       false,
       {1},
       {{prefs, values}}},
  };
  WMain& w = StartWithMainWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Window other("Other");
    other.Show();
    std::optional<plistfiles::SaveFault> fault;
    if (c.failingFromTheStart) fault.emplace(Failure().step, Failure().error);
    other.CloseEvent.Handle([&] {
      if (fault) return;
      fault.emplace(Failure().step, Failure().error);
      // As a window's close changes what the preferences keep (its place), so that the last saves
      // write them again: a save of what the file holds already would need no room.
      app->Prefs().copyFormat = app->Prefs().copyFormat == 1 ? 2 : 1;
    });
    fakes.alerts.shown.clear();
    fakes.alerts.answers = c.answers;
    EXPECT_FALSE(Quit());
    ASSERT_EQ(fakes.alerts.shown.size(), c.questions.size());
    for (size_t i = 0; i < c.questions.size(); ++i) ExpectAskedAbout(i, c.questions[i]);
    EXPECT_FALSE(w.IsClosed()) << "went back";
    EXPECT_EQ(loopsEnded, 0);
  }
}

// A quit with a currency edit not saved, on a disk that takes neither file: the currencies
// window's question comes first, and its Save Changes says nothing of its own failed write; one
// question then names both files. Quitting anyway ends the program.
TEST_P(ValuesSaveFailing, ACurrencyEditIsAskedAboutFirstThenBothFilesInOneQuestion) {
  StartWithMainWindow();
  CurrencyEdited(*app);
  fakes.alerts.shown.clear();
  const plistfiles::SaveFault fault(Failure().step, Failure().error);
  fakes.alerts.answers = {1, 3};  // Save Changes, Quit Anyway
  EXPECT_TRUE(Quit());
  ASSERT_EQ(fakes.alerts.shown.size(), 2u);
  EXPECT_EQ(fakes.alerts.shown[0].message, LocMessage::CurrenciesUnsaved());
  ExpectAskedAbout(1, {MPreferences::kPreferencesFileName, MPreferences::kValuesFileName});
  EXPECT_EQ(app->CurrenciesWindow().OpenWindow(), nullptr);
  EXPECT_EQ(loopsEnded, 1);
}

// Going back from that question keeps the program running with the main window's values and the
// currency edit saved in the quit; the next quit, once the disk takes the files, writes both and
// asks nothing.
TEST_P(ValuesSaveFailing, GoingBackKeepsTheCurrencyEditAndTheValuesForTheNextQuit) {
  WMain& w = StartWithMainWindow();
  CurrencyEdited(*app);
  w.values->Calculation = Calc::Amortization;
  fakes.alerts.shown.clear();
  {
    const plistfiles::SaveFault fault(Failure().step, Failure().error);
    fakes.alerts.answers = {1, 1};  // Save Changes, Go Back
    EXPECT_FALSE(Quit());
    ASSERT_EQ(fakes.alerts.shown.size(), 2u);
    ExpectAskedAbout(1, {MPreferences::kPreferencesFileName, MPreferences::kValuesFileName});
    EXPECT_FALSE(app->TryingToQuit());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(loopsEnded, 0);
    EXPECT_EQ(AED(*app, app->Currencies().symbol), "QQ");
  }
  EXPECT_TRUE(Quit(true));
  EXPECT_EQ(fakes.alerts.shown.size(), 2u);
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_EQ(StoredCalculation(), Calc::Amortization);
  EXPECT_NE(prefstest::ReadFile(PrefsFile()).find("<string>QQ</string>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FolderRefusingAndDiskFullByEitherRoad, ValuesSaveFailing,
                         ::testing::Combine(::testing::ValuesIn(savefailures::kSaveFailures), ::testing::Bool()));

TEST_F(ProgramWindow, StartUpShowsTheMainWindowSetUpAndInFront) {
  WMain& w = StartWithMainWindow();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(platform::Desktop::Front(), &w);
  EXPECT_EQ(w.values->Calculation, Calc::CapitalizedCost);
  EXPECT_EQ(w.LastCalc, Calc::CapitalizedCost);
  EXPECT_FALSE(app->Flags().startingUp) << "the window's set-up ended the start-up";
  EXPECT_EQ(log.Count("ChangeLabels"), 1);
  EXPECT_EQ(log.Count("Calculate"), 1) << "the first activation always calculates";
}

TEST_F(ProgramWindow, AQuitClosesTheOtherWindowsFirstAndTheMainWindowSavesOnce) {
  WMain& w = StartWithMainWindow();
  platform::Window other("Other");
  other.Show();
  std::vector<std::string> closed;
  other.CloseEvent.Handle([&] { closed.push_back("Other"); });
  log.watch = [&](WMain&, const std::string& call) {
    if (call == "InputSave()") closed.push_back("WMain");
  };
  EXPECT_FALSE(app->FileQuit());
  EXPECT_EQ(closed, (std::vector<std::string>{"Other", "WMain"}));
  EXPECT_TRUE(w.IsClosed());
  EXPECT_EQ(log.Count("InputSave"), 1);
  EXPECT_TRUE(std::filesystem::exists(ValuesFile()));
  EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
  EXPECT_EQ(loopsEnded, 1);
}

TEST_F(ProgramWindow, TheDateOptionsSheetStopsAQuitAndKeepsTheMainWindowOpen) {
  WMain& w = StartWithMainWindow();
  StandInDateOptions sheet(w);
  fakes.sound.beeps = 0;
  EXPECT_FALSE(app->FileQuit());
  EXPECT_FALSE(sheet.IsClosed());
  EXPECT_FALSE(w.IsClosed());
  EXPECT_FALSE(app->TryingToQuit());
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_EQ(platform::Desktop::Front(), &w);
  EXPECT_EQ(log.Count("InputSave"), 0);
  EXPECT_EQ(loopsEnded, 0);

  // The close box asks nothing of the application while the sheet shows.
  std::filesystem::remove(PrefsFile());
  EXPECT_FALSE(w.Close());
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
  sheet.Close();
}

TEST_F(ProgramWindow, FileQuitOverTheDateOptionsSheetBeepsAndKeepsItsEdits) {
  WMain& w = StartWithMainWindow();
  w.ShowDateOptions();
  WDateOptions* sheet = w.DateOptions();
  ASSERT_NE(sheet, nullptr);
  sheet->EditStartDateField.SetFocus();
  sheet->EditStartDateField.SetText("07/03");
  fakes.sound.beeps = 0;
  app->Router().Choose("FileQuit");
  // The sheet's beep, then the application's quit stopped by the sheet's close.
  EXPECT_EQ(fakes.sound.beeps, 2);
  EXPECT_FALSE(app->TryingToQuit());
  EXPECT_EQ(w.DateOptions(), sheet);
  EXPECT_TRUE(sheet->Visible());
  EXPECT_EQ(sheet->EditStartDateField.Text(), "07/03");
  EXPECT_FALSE(w.IsClosed());
  EXPECT_EQ(platform::Desktop::Front(), &w);
  EXPECT_EQ(log.Count("InputSave"), 0);
  EXPECT_EQ(loopsEnded, 0);
  sheet->ButtonCancel.Push();
  EXPECT_FALSE(w.sheetshown);
}

TEST_F(ProgramWindow, ACurrenciesWindowKeptForReviewKeepsTheMainWindowOpen) {
  WMain& w = StartWithMainWindow();
  app->EditCurrencies();
  WCurrencies* currencies = app->CurrenciesWindow().OpenWindow();
  ASSERT_NE(currencies, nullptr);
  currencies->SetDirty(true);
  fakes.alerts.answers = {2};  // Review Changes
  platform::Desktop::BringToFront(w);
  EXPECT_FALSE(w.Close());
  EXPECT_FALSE(w.IsClosed());
  EXPECT_FALSE(app->TryingToQuit());
  EXPECT_EQ(log.Count("InputSave"), 0);
  EXPECT_EQ(loopsEnded, 0);
}

}  // namespace apptest
