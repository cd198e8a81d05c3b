#include "prefs/settingsfolder.h"

#include <string_view>
#include <system_error>

#include "platform/services.h"
#include "plist/plist.h"
#include "plist/safefile.h"
#include "prefs/mpreferences.h"
#include "texts/locsystemreasons.h"

namespace fs = std::filesystem;

namespace MPreferences {

namespace {

bool IsFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(file, ec));
}

// Moves one file whose destination does not exist; an empty reason when it moved. A rename
// keeps the very file; across file systems the bytes are copied safely (to a temporary file
// that reaches the disk and is renamed into place) and the old file is removed only then.
std::string MoveFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return {};
  if (ec != std::errc::cross_device_link) return LocSystemReasons::ReasonInWords(ec);
  std::string bytes;
  std::string reason;
  if (!plistfiles::ReadFile(from, plist::kMaxFileBytes, bytes, ec)) return LocSystemReasons::ReasonInWords(ec);
  if (plistfiles::WriteFileSafely(to, bytes, reason, ec) != plistfiles::WriteResult::Written)
    return ec ? LocSystemReasons::ReasonInWords(ec) : reason;
  // The copy is complete: an old file that cannot be removed is only left over, and the one in
  // the new folder is used from now on.
  fs::remove(from, ec);
  return {};
}

}  // namespace

fs::path OldDataFolder() { return platform::TheFolders().ApplicationData() / "Orvantek" / "Corvex"; }

std::vector<FileNotMoved> MoveSettingsFromOldFolder() {
  std::vector<FileNotMoved> notMoved;
  const fs::path old = OldDataFolder();
  bool folderMade = false;
  fs::path folder;
  for (const char* name : {kPreferencesFileName, kValuesFileName}) {
    const fs::path from = old / name;
    if (!IsFile(from)) continue;
    if (!folderMade) {
      folder = DataFolder();
      folderMade = true;
    }
    const fs::path to = folder / name;
    if (Exists(to)) continue;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      // DataFolder() could not make the folder; trying again gives the reason.
      fs::create_directories(folder, ec);
      if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
      notMoved.push_back({from, LocSystemReasons::ReasonInWords(ec)});
      continue;
    }
    if (std::string reason = MoveFile(from, to); !reason.empty()) notMoved.push_back({from, reason});
  }
  return notMoved;
}

fs::path SettingsFile(const std::string& name) {
  const fs::path file = DataFolder() / name;
  if (Exists(file)) return file;
  const fs::path left = OldDataFolder() / name;
  return IsFile(left) ? left : file;
}

}  // namespace MPreferences
