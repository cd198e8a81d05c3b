#pragma once
// Where the preferences and the document values are kept on this platform, and their move from
// the folder of earlier releases.
//
// Settings belong in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config):
// the two files live in "Orvantek/Corvex" there. Earlier releases kept them in "Orvantek/Corvex"
// of the application-data folder (~/.local/share), where the rate tables stay. At start-up,
// before the preferences are read, each file still in the old folder moves to the new one:
// - a file that is already in the new folder is never overwritten; the old copy stays untouched;
// - a file that cannot move stays where it was, unchanged, and is used there for this run
//   (`SettingsFile`), so nothing the user had is lost; the move is tried again at the next start.
#include <filesystem>
#include <string>
#include <vector>

namespace MPreferences {

// The folder of earlier releases: "Orvantek/Corvex" in the application-data folder. Not created.
std::filesystem::path OldDataFolder();

// A settings file that stayed in the old folder, with the reason in words.
struct FileNotMoved {
  std::filesystem::path file;
  std::string reason;
};

// Moves "CorvexPreferences.plist" and "CorvexValues.plist" from the old folder into DataFolder(),
// keeping their bytes; returns the files that could not move (none when there was nothing to
// move). A second run moves nothing.
std::vector<FileNotMoved> MoveSettingsFromOldFolder();

// The file of that name in DataFolder(), or in the old folder when it is there and not in
// DataFolder(): a file whose move failed is read and written where it is.
std::filesystem::path SettingsFile(const std::string& name);

}  // namespace MPreferences
