// The move of the preferences and the document values from the application-data folder of
// earlier releases to the configuration folder, at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "prefs/mpreferences.h"
#include "prefs/prefstest.h"
#include "prefs/settingsfolder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr const char* kPrefs = MPreferences::kPreferencesFileName;
constexpr const char* kValues = MPreferences::kValuesFileName;
// Bytes a text copy would change: CR LF, a NUL, a byte that is no UTF-8, no final line end.
const std::string kOldPrefs = prefstest::PlistText("\t<key>PrefsVersion</key>\r\n\t<string>3.3</string>\n") + "\xFF";
const std::string kOldValues = std::string("values\0\x01\r\nend", 14);

Files FilesIn(const fs::path& folder) {
  Files files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = prefstest::ReadFile(entry.path());
  return files;
}

struct Case {
  const char* what;
  Files before;   // in the old folder
  Files already;  // in the configuration folder
  bool blocked;   // a file stands where the configuration folder's "Orvantek" would be
  Files after;    // in the configuration folder
  Files left;     // in the old folder
  std::vector<std::string> notMoved;
};

const Case kCases[] = {
    {"files there",
     {{kPrefs, kOldPrefs}, {kValues, kOldValues}},
     {},
     false,
     {{kPrefs, kOldPrefs}, {kValues, kOldValues}},
     {},
     {}},
    {"only the preferences there", {{kPrefs, kOldPrefs}}, {}, false, {{kPrefs, kOldPrefs}}, {}, {}},
    {"already moved",
     {},
     {{kPrefs, kOldPrefs}, {kValues, kOldValues}},
     false,
     {{kPrefs, kOldPrefs}, {kValues, kOldValues}},
     {},
     {}},
    {"destination exists",
     {{kPrefs, kOldPrefs}, {kValues, kOldValues}},
     {{kPrefs, "newer"}},
     false,
     {{kPrefs, "newer"}, {kValues, kOldValues}},
     {{kPrefs, kOldPrefs}},
     {}},
    {"move fails",
     {{kPrefs, kOldPrefs}, {kValues, kOldValues}},
     {},
     true,
     {},
     {{kPrefs, kOldPrefs}, {kValues, kOldValues}},
     {kPrefs, kValues}},
    {"nothing anywhere", {}, {}, false, {}, {}, {}},
};

TEST(SettingsFolder, MovesFromTheOldFolderOnceAndLosesNothing) {
  for (const Case& c : kCases) {
    prefstest::Env env;
    const fs::path old = MPreferences::OldDataFolder();
    const fs::path config = env.fakes.folders.Preferences() / "Orvantek" / "Corvex";
    for (const auto& [name, bytes] : c.before) prefstest::WriteFile(old / name, bytes);
    for (const auto& [name, bytes] : c.already) prefstest::WriteFile(config / name, bytes);
    if (c.blocked) prefstest::WriteFile(env.fakes.folders.Preferences() / "Orvantek", "a file");

    for (int start = 1; start <= 2; ++start) {
      const std::string what = std::string(c.what) + ", start " + std::to_string(start);
      const std::vector<MPreferences::FileNotMoved> notMoved = MPreferences::MoveSettingsFromOldFolder();
      std::vector<std::string> names;
      for (const auto& file : notMoved) {
        names.push_back(file.file.filename().string());
        EXPECT_EQ(file.file.parent_path(), old) << what;
        EXPECT_FALSE(file.reason.empty()) << what;
      }
      // A failed move is tried again at every start; a done one is not repeated.
      EXPECT_EQ(names, c.notMoved) << what;
      EXPECT_EQ(FilesIn(config), c.after) << what;
      EXPECT_EQ(FilesIn(old), c.left) << what;
    }
    // The program reads and writes each file where it now is.
    for (const char* name : {kPrefs, kValues}) {
      const bool stayed = c.left.count(name) && !c.after.count(name);
      EXPECT_EQ(MPreferences::SettingsFile(name), (stayed ? old : config) / name) << c.what << " " << name;
    }
  }
}

// A preferences file that could not move is still the one the program reads and saves.
TEST(SettingsFolder, AFileThatStayedIsReadAndSavedWhereItIs) {
  prefstest::Env env;
  const fs::path old = MPreferences::OldDataFolder() / kPrefs;
  prefstest::WriteFile(old, prefstest::PlistText("\t<key>General</key>\n\t<dict>\n\t\t<key>CopyFormat</key>\n"
                                                 "\t\t<integer>2</integer>\n\t</dict>\n"));
  prefstest::WriteFile(env.fakes.folders.Preferences() / "Orvantek", "a file");
  ASSERT_EQ(MPreferences::MoveSettingsFromOldFolder().size(), 1u);
  env.store.ReadPreferences();
  EXPECT_EQ(env.prefs.copyFormat, 2);
  env.prefs.copyFormat = 1;
  env.store.WritePreferences();
  env.prefs.copyFormat = 0;
  env.store.ReadPreferences();
  EXPECT_EQ(env.prefs.copyFormat, 1);
  EXPECT_FALSE(fs::exists(MPreferences::DataFolder() / kPrefs));
}

}  // namespace
