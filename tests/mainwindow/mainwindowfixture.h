#pragma once
// The main window for model tests, without the application and its start-up: fake services
// (a virtual clock for the timers, an English number format with "," thousands and "."
// decimals, month/day/year dates with "/"), fake screens, a fake application, and a window
// whose step table records every call into `log`.
//
//   struct Switching : ::testing::Test, MainWindowFixture {};
//   TEST_F(Switching, ...) {
//     WMain& w = Open([](WMainSteps& s) { BindFieldsSteps(s); });  // folders under test
//     w.Steps().InputFilled.Answer(true);                          // canned answers
//     w.ChangeCalculation(7);
//     EXPECT_LT(log.Position("InputRestoreSaved"), log.Position("Calculate"));
//   }
//
// The window opens as the program's would, except that its opening step only creates `cv` and
// `values` (no values file is read, no calculation is set up); the module state the window
// uses starts as at process start and is put back afterwards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "currencies/mcurrencies.h"
#include "dates/dateglobals.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "formatting/currencyrounding.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/mainwindowapplication.h"
#include "mainwindow/behaviour/wmain.h"
#include "platform/fakes.h"
#include "texts/localizedstring.h"
#include "widgets/desktopfakes.h"
#include "widgets/systemdates.h"

// Counts the application's steps; DoQuit goes through unless the test says otherwise.
class FakeMainWindowApplication : public MainWindowApplication {
public:
  void DoQuit() override {
    ++quits;
    quitting = quitGoesThrough;
  }
  bool TryingToQuit() override { return quitting; }
  void StopQuitting() override {
    ++stops;
    quitting = false;
  }
  void EnableMenuItems() override { ++enablingPasses; }
  Preferences& Prefs() override { return prefs; }
  OutputSettings& Output() override { return output; }
  App::ApplicationFlags& Flags() override { return flags; }
  MCurrencies::CurrencyTable& Currencies() override { return currencies; }
  Menu& MenuBar() override { return menuBar; }

  // The application's live preferences, as the window reads and writes them.
  Preferences prefs;
  // The application's live currency table, as the tests set it up.
  MCurrencies::CurrencyTable currencies;
  bool quitGoesThrough = true;
  bool quitting = false;
  int quits = 0;
  int stops = 0;
  int enablingPasses = 0;
  OutputSettings output;
  App::ApplicationFlags flags;
  // The program's menubar, as the application builds it.
  Menu menuBar;
};

class MainWindowFixture {
public:
  MainWindowFixture() {
    texts::SetCurrentLanguage("en");
    MToday::ConnectDatesToSystem();
    MNumberFormatting::SetDecSep();
    MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
    MDates::SetupToday();
  }
  ~MainWindowFixture() {
    window.reset();
    MGlobalsAndConstants::gDecSep = saved_.decSep;
    MGlobalsAndConstants::gThouSep = saved_.thouSep;
    MGlobalsAndConstants::gSameDecThouSep = saved_.sameSeparators;
    MGlobalsAndConstants::gPercentageRounding = saved_.percentageRounding;
    MGlobalsAndConstants::gSystemFormat = saved_.systemFormat;
    MGlobalsAndConstants::gSystemDateFields = saved_.systemDateFields;
    MGlobalsAndConstants::gToday = saved_.today;
    MCurrencies::gCurrency = saved_.currency;
    MCurrencies::gCurrencyRounding = saved_.currencyRounding;
  }
  MainWindowFixture(const MainWindowFixture&) = delete;
  MainWindowFixture& operator=(const MainWindowFixture&) = delete;

  // Creates the window: every slot records into `log`, then `bind` puts in the steps under test
  // (folders' binding functions, fakes); the other slots keep their placeholders. FirstSetUp
  // opens it as the program does, from the values file of the fake data folder.
  WMain& Open(const WMain::Binder& bind = {}, WMain::Opening opening = WMain::Opening::RecordsOnly) {
    window = std::make_unique<WMain>(
        [this, bind](WMainSteps& steps) {
          steps.RecordInto(log);
          if (bind) bind(steps);
        },
        application, rateTables, lifeTables, opening);
    return *window;
  }
  WMain& w() { return *window; }

  platform::FakeServices fakes;
  platform::FakeDesktopServices desktop;
  FakeMainWindowApplication application;
  // The rate-table folder the window lists, as the application keeps it.
  MTables::RateTableFolder rateTables;
  // The life-table index the window lists, as the application keeps it: empty until a test
  // scans it.
  OTLifeTablesDictionary lifeTables;
  StepLog log;
  std::unique_ptr<WMain> window;

private:
  struct Saved {
    std::string decSep = MGlobalsAndConstants::gDecSep;
    std::string thouSep = MGlobalsAndConstants::gThouSep;
    bool sameSeparators = MGlobalsAndConstants::gSameDecThouSep;
    std::int32_t percentageRounding = MGlobalsAndConstants::gPercentageRounding;
    std::string systemFormat = MGlobalsAndConstants::gSystemFormat;
    std::array<std::string, 4> systemDateFields = MGlobalsAndConstants::gSystemDateFields;
    std::int32_t today = MGlobalsAndConstants::gToday;
    std::int32_t currency = MCurrencies::gCurrency;
    std::vector<std::int32_t> currencyRounding = MCurrencies::gCurrencyRounding;
  };
  // Taken before the services change anything.
  Saved saved_;
};
