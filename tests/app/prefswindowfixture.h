#pragma once
// The preferences window's tests start from the start-up state of the preferences (the small
// currency list of tests/data/prefs, the euro with 2 decimals selected), English texts and the
// decimals captions of the number formatting, with fake services whose folders exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/applicationflags.h"
#include "app/wprefs.h"
#include "currencies/currencystrings.h"
#include "formatting/numberformatting.h"
#include "prefs/prefspanes.h"
#include "prefs/prefstest.h"
#include "texts/localizedstring.h"
#include "widgets/systemseparators.h"

namespace prefswindowtest {

struct PrefsWindowTest : ::testing::Test {
  void SetUp() override {
    std::filesystem::create_directories(env.fakes.folders.Documents());
    std::filesystem::create_directories(env.fakes.folders.ApplicationFolder());
    texts::SetCurrentLanguage("en");
    MNumberFormatting::SetupNumberFormattingFromSystem();
    MCurrencies::SetupCurrencyStrings(env.currencies);
  }
  void TearDown() override {
    WPrefs::ResetForTests();
    texts::SetCurrentLanguage("en");
    MNumberFormatting::SetupNumberFormattingFromSystem();
  }

  // Makes a folder of the fake services a regular file, so that nothing can be written in it.
  static void MakeRegularFile(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    prefstest::WriteFile(folder, "not a folder");
  }

  // The names (with the array index) of the controls that show.
  static std::set<std::string> ShownControls(const WPrefs& w) {
    std::set<std::string> shown;
    for (const auto& c : w.Controls())
      if (c->Shown()) shown.insert(c->Index() < 0 ? c->Name() : c->Name() + "(" + std::to_string(c->Index()) + ")");
    return shown;
  }

  prefstest::Env env;
  // The application's flags that the window clears at opening and its Save sets.
  App::ApplicationFlags appFlags;
};

}  // namespace prefswindowtest
