#pragma once
// The preferences file "CorvexPreferences.plist" in the settings folder, the start-up defaults of
// every preference, and the one-time import of the preference files of earlier releases. The
// store (PreferencesStore) holds the live preferences with the file's tree; the application owns
// the one of the program.
//
// The file is written when the preferences window opens; the window edits the live values
// directly and Save writes the file again. Keys the program does not know survive every write,
// because the writer changes the loaded tree in place.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "currencies/mcurrencies.h"
#include "plist/plist.h"
#include "prefs/preferences.h"
#include "widgets/outputsettings.h"

namespace platform {
class Folders;
}

namespace MPreferences {

inline constexpr const char* kPreferencesFileName = "CorvexPreferences.plist";
inline constexpr const char* kValuesFileName = "CorvexValues.plist";
// The resource-fork preferences of earlier releases, in the system's preferences folder. This
// platform has no resource forks: the fork's bytes are kept as the file itself.
inline constexpr const char* kResourceforkPrefsName = "Corvex Preferences";
// The property-list preferences of release 3.2, deleted at start-up.
inline constexpr const char* kOlderPlistName = "com.orvantek.corvex.plist";

// The maker's folder "Orvantek" in the user's application-data folder (the rate tables may live
// there), created when missing.
std::filesystem::path OrvantekFolder();
// The folder of the preferences and the document values: "Orvantek/Corvex" in the user's
// configuration folder (settingsfolder.h), each created when missing (a failure to create them
// is not reported: the files then fail to save).
std::filesystem::path DataFolder();
// The same folder as the folders service `folders` names it, for a start that checks it before it
// installs its services (the lock of one program per settings folder, settingslock.h).
std::filesystem::path DataFolderOf(platform::Folders& folders);

// Whether a file can be created in the folder: a probe file is written and removed again. A
// path that is no folder cannot be written.
bool FolderWriteable(const std::filesystem::path& folder);

// Every preference of `prefs` to its default, with the values of the other modules that the
// preferences set (the number formatting's rounding and precision, the currency table, the
// table editor's rectangle).
void SetDefaults(Preferences& prefs, MCurrencies::CurrencyTable& currencies);
// The ten depreciation fallbacks of the document values.
void SetDefaultsDepreciation(DocumentDefaults& defaults);

// Drops the older property list of release 3.2 (resourceforkprefs.cpp).
void CheckVersion32plist();
// "1.0.2" gives 1002: the first three dot-separated fields weigh 1000, 100 and 1.
std::int32_t VersionStringToNumber(std::string_view version);
// The parsers of one resource's data of the older preferences file, by resource type, into the
// preferences and the currency table; an id they do not know changes nothing.
void ParseResourceString(Preferences& prefs, MCurrencies::CurrencyTable& currencies, std::string_view data,
                         std::int32_t id);
void ParseResourceBoolean(Preferences& prefs, MCurrencies::CurrencyTable& currencies, std::string_view data,
                          std::int32_t id);
void ParseResourceInteger(Preferences& prefs, MCurrencies::CurrencyTable& currencies, std::string_view data,
                          std::int32_t id);
void ParseResourceDouble(Preferences& prefs, MCurrencies::CurrencyTable& currencies, std::string_view data,
                         std::int32_t id);

// The live preferences with their file. The application owns the one of the program.
class PreferencesStore {
public:
  // The store reads and writes the given currency table with the other values.
  explicit PreferencesStore(MCurrencies::CurrencyTable& currencyTable) : currencies(currencyTable) {}
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // The live values, which the windows read and write.
  Preferences values;
  // The live currency table: the file's "Currencies" list and its general values
  // "LastCurrenciesPane" and "ECBdate".
  MCurrencies::CurrencyTable& currencies;
  // The tree of the preferences file; none before the first ReadPreferences.
  std::unique_ptr<plist> file;
  // The older resource-fork preferences were imported during this start.
  bool resourceforkPrefsRead = false;
  // The application's page setup and export folders, which the file also keeps: the reader
  // restores them, the writer stores them.
  OutputSettings output;

  // Every live preference to its default, before the preferences file is read.
  void SetDefaults();
  // Imports the resource-fork preferences when no preferences file exists yet, and lets the
  // file overwrite the live values. A file that could not be read leaves the defaults and is
  // told in an alert.
  void ReadPreferences();
  // Tree to live values. A value outside its set leaves the live value in place.
  void SavePlistToPrefs();
  // Live values to tree; "Currencies" is rebuilt from the live currency table.
  void SavePrefsToPlist();
  // SavePrefsToPlist, then the file is saved; false when the save failed (file tells why).
  bool SavePreferences();
  // SavePreferences; a failed save is told in an alert that names the folder and the reason.
  void WritePreferences();
  // Start-up, after the preferences are read: a tables folder beside the application or in the
  // application data falls back to the Documents folder when that place cannot be written.
  void TablesFolderFallback();
  // The import of the older resource-fork preferences into the live values; false when there was
  // nothing to import or the file was refused whole (no regular file, too large, not in the
  // format), which leaves every live value as it was.
  bool ReadResourceforkPrefs();
};

}  // namespace MPreferences
