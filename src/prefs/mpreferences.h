#pragma once
// The preferences file "CorvexPreferences.plist" in the settings folder, the start-up defaults of
// every preference, and the one-time import of the preference files of earlier releases.
//
// The preferences window uses the file as its undo store: the file is written when the window
// opens, the window edits the live values directly, Save writes the file again and Cancel reads
// it back. Keys the program does not know survive every write, because the writer changes the
// loaded tree in place.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "controls/custom/outputsettings.h"
#include "plist/plist.h"

namespace MPreferences {

inline constexpr const char* kPreferencesFileName = "CorvexPreferences.plist";
inline constexpr const char* kValuesFileName = "CorvexValues.plist";
// The resource-fork preferences of earlier releases, in the system's preferences folder. This
// platform has no resource forks: the fork's bytes are kept as the file itself.
inline constexpr const char* kResourceforkPrefsName = "Corvex Preferences";
// The property-list preferences of release 3.2, deleted at start-up.
inline constexpr const char* kOlderPlistName = "com.orvantek.corvex.plist";

// The tree of the preferences file; none before the first ReadPreferences.
extern std::unique_ptr<plist> prefsPlist;
// The older resource-fork preferences were imported during this start.
extern bool ResourceforkPrefsRead;

// The maker's folder "Orvantek" in the user's application-data folder (the rate tables may live
// there), created when missing.
std::filesystem::path OrvantekFolder();
// The folder of the preferences and the document values: "Orvantek/Corvex" in the user's
// configuration folder (settingsfolder.h), each created when missing (a failure to create them
// is not reported: the files then fail to save).
std::filesystem::path DataFolder();

// Start-up: fills the defaults of the four panes and of the option pop-ups, once.
void SetupDefaults();
// Every live preference to its default, before the preferences file is read.
void SetDefaults();
// The ten depreciation fallbacks of the document values.
void SetDefaultsDepreciation();

// The file also keeps the application's page setup and export folders (output): the reader
// restores them, the writer stores them.
//
// Drops the older property list of release 3.2, imports the resource-fork preferences when no
// preferences file exists yet, and lets the file overwrite the live values. A file that could
// not be read leaves the defaults and is told in an alert.
void ReadPreferences(OutputSettings& output);
// Tree to live values. A value outside its set leaves the live value in place.
void SavePlistToPrefs(OutputSettings& output);
// Live values to tree; "Currencies" is rebuilt from the live currency table.
void SavePrefsToPlist(const OutputSettings& output);
// SavePrefsToPlist, then the file is saved; false when the save failed (prefsPlist tells why).
bool SavePreferences(const OutputSettings& output);
// SavePreferences; a failed save is told in an alert that names the folder and the reason.
void WritePreferences(const OutputSettings& output);

// Whether a file can be created in the folder: a probe file is written and removed again. A
// path that is no folder cannot be written.
bool FolderWriteable(const std::filesystem::path& folder);

// Start-up, after the preferences are read: a tables folder beside the application or in the
// application data falls back to the Documents folder when that place cannot be written.
void TablesFolderFallback();

// The import of older preference files (resourceforkprefs.cpp).
void CheckVersion32plist();
void ReadResourceforkPrefs(OutputSettings& output);
// "1.0.2" gives 1002: the first three dot-separated fields weigh 1000, 100 and 1.
std::int32_t VersionStringToNumber(std::string_view version);
// The parsers of one resource's data, by resource type; an id they do not know changes nothing.
void ParseResourceString(std::string_view data, std::int32_t id);
void ParseResourceBoolean(std::string_view data, std::int32_t id);
void ParseResourceInteger(std::string_view data, std::int32_t id);
void ParseResourceDouble(std::string_view data, std::int32_t id);

}  // namespace MPreferences
