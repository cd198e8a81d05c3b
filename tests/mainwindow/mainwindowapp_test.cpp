// The application with the real main window: start-up ends with the window set up and in front,
// and every road to quitting leaves the main window open when another window refuses, or closes
// it last, saving what it keeps once.
#include <filesystem>
#include <string>
#include <vector>

#include "app/applicationfixture.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowapp.h"
#include "mainwindow/mainwindowglobals.h"

namespace apptest {
namespace {

struct ProgramWindow : ApplicationTest {
  // The window records its closing steps into `log`, so it closes before the log goes.
  ~ProgramWindow() override {
    CloseEveryWindow();
    G::ResetMainWindowGlobals();
  }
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

}  // namespace

TEST_F(ProgramWindow, StartUpShowsTheMainWindowSetUpAndInFront) {
  WMain& w = StartWithMainWindow();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(platform::Desktop::Front(), &w);
  EXPECT_EQ(w.values->Calculation, Calc::CapitalizedCost);
  EXPECT_EQ(G::gLastCalc, Calc::CapitalizedCost);
  EXPECT_FALSE(G::gState[8]) << "the window's set-up ended the start-up";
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
  WCurrencies* currencies = WCurrencies::OpenWindow();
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
