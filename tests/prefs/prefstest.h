#pragma once
// A fresh start for each test: fake services whose folders live in a new temporary folder, the
// small currency list of tests/data/prefs as the bundle's, and every value of the preferences
// and of the older-file import back at its start-up state, then the start-up defaults.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "controls/custom/mprinting.h"
#include "controls/custom/mwindowstuff.h"
#include "controls/fakes.h"
#include "currencies/mcurrencies.h"
#include "prefs/mpreferences.h"
#include "prefs/prefsglobals.h"
#include "texts/mlocalizedstrings.h"

namespace prefstest {

inline void ResetStartState() {
  namespace G = MGlobalsAndConstants;
  namespace R = MGlobalsFromResourcefork;
  for (auto& row : G::gWindowSize) row = {0, 0, 0, 0};
  G::gPosition = {};
  G::gState = {};
  G::gHeaderCount = 0;
  G::gLastScreenWidth = 0;
  G::gHolidayCountryKey = "US";
  G::gUseToday = false;
  G::gLastPrefsPane = 0;
  G::gInterestTablesWindowInterestTablename.clear();
  R::gCalculation = 0;
  R::gRoundInterestType = 0;
  R::gDateAdjustmentDetails = 0;
  R::gGradientType = 0;
  R::gFactorCompoundingType = 0;
  R::gFactorPaymentTypeValue = 0;
  R::gFindRatePaymentType = 0;
  R::gFindValueType = 0;
  R::gLifeAnnuityPPY = 0;
  R::gOptionCallPut = 0;
  R::gMainWindowInterestTablename.clear();
  R::gSavedInput.assign(R::kSavedInputCount, 0.0);
  MLifeTables::gMainWindowLifeTableName.clear();
  MLifeTables::gLifeTablesWindowLifeTableName.clear();
  MPrinting::gPrinterSetup.reset();
  MPrinting::gPrinterSetupLength = 0;
  MPreferences::ResourceforkPrefsRead = false;
  MPreferences::prefsPlist.reset();
}

class Env {
public:
  Env() {
    fakes.folders.resources = std::filesystem::path(CORVEX_TEST_DATA_DIR) / "prefs";
    std::filesystem::create_directories(fakes.folders.ApplicationData());
    std::filesystem::create_directories(fakes.folders.Preferences());
    MLocalizedStrings::ReadLocalizedStrings();
    ResetStartState();
    MPreferences::SetupDefaults();
    MPreferences::SetDefaults();
  }
  ~Env() {
    ResetStartState();
    MLocalizedStrings::localizedStrings.reset();
  }

  std::filesystem::path PrefsFile() const { return MPreferences::DataFolder() / MPreferences::kPreferencesFileName; }
  std::filesystem::path ValuesFile() const { return MPreferences::DataFolder() / MPreferences::kValuesFileName; }

  platform::FakeServices fakes;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A property-list file with the given entry lines inside its root dictionary.
inline std::string PlistText(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body + "</dict>\n</plist>\n";
}

}  // namespace prefstest
