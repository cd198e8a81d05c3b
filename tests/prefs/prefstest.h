#pragma once
// A fresh start for each test: fake services whose folders live in a new temporary folder, the
// small currency list of tests/data/prefs as the bundle's, and every module-level value back at
// its start-up state, then the start-up defaults.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/startvalues.h"
#include "currencies/workingcurrencies.h"
#include "platform/fakes.h"
#include "prefs/mpreferences.h"
#include "testpaths.h"
#include "texts/mlocalizedstrings.h"

namespace prefstest {

// The state of a program that has just started: every module-level value back at its start-up
// value, the bundle's strings read, then the start-up defaults into `store` (fresh preferences
// with no file read) and into the values of the modules the preferences set.
inline void StartAgain(MPreferences::PreferencesStore& store) {
  platform::ResetForTests();
  MLocalizedStrings::ReadLocalizedStrings();
  store.values = Preferences{};
  store.file.reset();
  store.resourceforkPrefsRead = false;
  store.output = {};
  store.SetDefaults();
}

// The same for the modules alone, when the preferences belong to an application created later.
inline void StartAgain() {
  MCurrencies::CurrencyTable currencies;
  MPreferences::PreferencesStore defaults{currencies};
  StartAgain(defaults);
}

class Env {
public:
  Env() {
    fakes.folders.resources = std::filesystem::path(CORVEX_TEST_DATA_DIR) / "prefs";
    std::filesystem::create_directories(fakes.folders.ApplicationData());
    std::filesystem::create_directories(fakes.folders.Preferences());
    StartAgain();
  }
  ~Env() { platform::ResetForTests(); }
  // prefstest::StartAgain on the test's store, whose page setup and export folders go too.
  void StartAgain() { prefstest::StartAgain(store); }

  std::filesystem::path PrefsFile() const { return MPreferences::DataFolder() / MPreferences::kPreferencesFileName; }
  std::filesystem::path ValuesFile() const { return MPreferences::DataFolder() / MPreferences::kValuesFileName; }

  platform::FakeServices fakes;
  // The live currency table and preferences of the test, as the application owns them.
  MCurrencies::CurrencyTable currencies;
  MPreferences::PreferencesStore store{currencies};
  Preferences& prefs = store.values;
  // The application's page setup and export folders, which the preferences file keeps.
  OutputSettings& output = store.output;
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
