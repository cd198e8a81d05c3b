#pragma once
// The application for model tests: fake services over the source tree's bundle, with the
// Documents and application-data folders in place, fake screens, English texts, and the module
// state of a fresh process. Start() runs the start-up with a main window that the test's factory
// makes (a stand-in by default). Every window left open is closed and every single-instance
// window dropped afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/menubar.h"
#include "app/wprefs.h"
#include "base/startvalues.h"
#include "currencies/mcurrencies.h"
#include "currencies/wcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "dates/dateglobals.h"
#include "formatting/globalsandconstants.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/wlifetable.h"
#include "platform/fakes.h"
#include "platform/window.h"
#include "prefs/mpreferences.h"
#include "prefs/prefstest.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/localizedstring.h"
#include "texts/mlocalizedstrings.h"
#include "widgets/desktopfakes.h"
#include "widgets/loadpictures.h"
#include "widgets/mwindowstuff.h"

namespace apptest {

namespace G = MGlobalsAndConstants;

// What the application asks of the main window, recorded; its close handler is the main
// window's: the quit sequence, and the close goes ahead exactly when the quit went through.
class StandInMainWindow : public App::AppMainWindow {
public:
  explicit StandInMainWindow(App::Application& application) : application_(application) {
    startingUpAtCreation = application.Flags().startingUp;
    indexScannedAtCreation = application.LifeTables().CanDoLifeTableCalcs;
    window.SetBounds(100, 100, 440, 502);
    window.CancelClose.Handle([this](bool) {
      application_.DoQuitClosingMainWindow();
      return !application_.TryingToQuit();
    });
    window.CloseEvent.Handle([this] { ++closes; });
    window.OpenHidden();
  }
  platform::Window& Window() override { return window; }
  void DateConvert() override { calls.push_back("DateConvert"); }
  void InputRestoreSaved(std::int32_t mode) override {
    calls.push_back("InputRestoreSaved(" + std::to_string(mode) +
                    (application_.Flags().activating ? ", activating)" : ")"));
  }
  void InputChanged() override { calls.push_back("InputChanged"); }
  void WindowPositionCheck() override { calls.push_back("WindowPositionCheck"); }

  platform::Window window{"WMain"};
  std::vector<std::string> calls;
  int closes = 0;
  bool startingUpAtCreation = false;
  // The bundle's life tables were in the application's index when the window was created.
  bool indexScannedAtCreation = false;

private:
  App::Application& application_;
};

// The question of a quit whose saves failed: each file named with its folder, the reason in
// words, and the two answers.
inline void ExpectAskedToQuitAnyway(const platform::AlertRequest& alert, const std::vector<std::string>& files,
                                    const std::filesystem::path& folder, const char* reason) {
  for (const std::string& file : files)
    EXPECT_NE(alert.message.find("\"" + file + "\" could not be saved in the folder \"" + folder.string() + "\""),
              std::string::npos)
        << alert.message;
  EXPECT_EQ(std::count(alert.message.begin(), alert.message.end(), '\n'), std::ssize(files) - 1) << alert.message;
  EXPECT_NE(alert.explanation.find(std::string("Reason: ") + reason + "."), std::string::npos) << alert.explanation;
  EXPECT_EQ(alert.actionCaption, "Go Back");
  EXPECT_EQ(alert.alternateCaption, "Quit Anyway");
}

// The symbol of the United Arab Emirates dirham in the live table, or in the currencies window's
// working copies.
inline std::string& AED(App::Application& a, std::vector<std::string>& symbols) {
  const auto& codes = a.Currencies().iso;
  return symbols[static_cast<size_t>(std::find(codes.begin(), codes.end(), "AED") - codes.begin())];
}

// The currencies window with the symbol of the dirham changed to "QQ" and not saved.
inline WCurrencies& CurrencyEdited(App::Application& a) {
  a.EditCurrencies();
  WCurrencies& currencies = *a.CurrenciesWindow().OpenWindow();
  AED(a, currencies.working.symbol) = "QQ";
  currencies.SetDirty(true);
  return currencies;
}

class ApplicationTest : public ::testing::Test {
protected:
  ApplicationTest() {
    std::filesystem::create_directories(fakes.folders.Documents());
    std::filesystem::create_directories(fakes.folders.ApplicationData());
    texts::SetCurrentLanguage("en");
    prefstest::StartAgain();
  }
  ~ApplicationTest() override {
    CloseEveryWindow();
    app.reset();
    fakes.scheduler.Advance(1);  // windows released after their close go now
    WPrefs::ResetForTests();
    WLifeTable::ResetForTests();
    platform::ResetForTests();
    MCurrencies::gCurrency = saved_.currency;
    LoadPictures::ResetForTesting();
    MLocalizedStrings::ForgetLocalizedStrings();
    G::gDecSep = saved_.decSep;
    G::gThouSep = saved_.thouSep;
    G::gSameDecThouSep = saved_.same;
    G::gSystemFormat = saved_.systemFormat;
    G::gLastSystemFormat = saved_.lastSystemFormat;
  }

  // The application, with the factory's main window; without one, a stand-in.
  App::Application& Make(App::Application::MainWindowFactory factory = {}) {
    if (!factory) {
      factory = [this](App::Application& application) {
        auto made = std::make_unique<StandInMainWindow>(application);
        standIn = made.get();
        return made;
      };
    }
    app = std::make_unique<App::Application>(std::move(factory));
    app->EndEventLoop = [this] { ++loopsEnded; };
    return *app;
  }
  // Made and started.
  App::Application& Start(App::Application::MainWindowFactory factory = {}) {
    App::Application& made = Make(std::move(factory));
    EXPECT_TRUE(made.Event_Open());
    return made;
  }
  platform::Window& Main() { return app->MainWindow()->Window(); }

  // Closes what the test left open, sheets and unsaved currency edits notwithstanding.
  void CloseEveryWindow() {
    for (int guard = 0; guard < 20; ++guard) {
      const auto open = platform::Desktop::Windows();
      if (open.empty()) return;
      platform::Window* w = open.front();
      if (auto* currencies = dynamic_cast<WCurrencies*>(w)) {
        currencies->sheetshown = false;
        currencies->SetDirty(false);
      }
      if (auto* editor = dynamic_cast<WVariableInterestEditTable*>(w)) editor->sheetshown = false;
      w->CancelClose.Handle([](bool) { return false; });
      if (!w->Close(true)) w->Hide();
    }
  }

  std::filesystem::path PrefsFile() const { return MPreferences::DataFolder() / MPreferences::kPreferencesFileName; }

  platform::FakeServices fakes;
  platform::FakeDesktopServices desktop;
  std::unique_ptr<App::Application> app;
  StandInMainWindow* standIn = nullptr;
  int loopsEnded = 0;

private:
  struct Saved {
    std::string decSep = G::gDecSep;
    std::string thouSep = G::gThouSep;
    bool same = G::gSameDecThouSep;
    std::string systemFormat = G::gSystemFormat;
    std::string lastSystemFormat = G::gLastSystemFormat;
    std::int32_t currency = MCurrencies::gCurrency;
  };
  Saved saved_;
};

}  // namespace apptest
