#include "tables/tablesfolder.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/services.h"
#include "plist/safefile.h"
#include "prefs/savedfilealerts.h"
#include "tables/edittablefiles.h"
#include "tables/maintable.h"
#include "tables/tablefile.h"
#include "tables/tablesprefs.h"
#include "texts/locmessage.h"
#include "texts/locsavedstate.h"
#include "texts/locsystemreasons.h"
#include "widgets/malerts.h"

namespace fs = std::filesystem;

namespace MTables {

namespace {

// The name given to an item called "Default Table" that is not a table, so that the default
// table can take its place without destroying what the user kept there.
constexpr std::string_view kUnreadableSuffix = " (unreadable)";
// The table alert whose explanation is the caller's text.
constexpr std::int32_t kFolderTextAlert = 21;

// The default table is the program's own, made again when it is missing and set aside when it
// cannot be read, so a first start does not wait for the disk to take it.
void CreateDefaultTable(const fs::path& folder) {
  const EditTable table = DefaultEditTable();
  std::string reason;
  if (plistfiles::WriteFileSafely(folder / kDefaultTableName, EncodeTable(table.startDay, table.rate), reason, nullptr,
                                  plistfiles::Sync::No) != plistfiles::WriteResult::Written)
    throw std::runtime_error("default table: " + reason);
}

// The folder's items by name: the folder's own order is arbitrary, and a name order is what the
// user sees in every other listing.
std::vector<fs::path> FolderItems(const fs::path& folder) {
  std::vector<fs::path> items;
  for (const auto& entry : fs::directory_iterator(folder)) items.push_back(entry.path());
  std::sort(items.begin(), items.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
  return items;
}

}  // namespace

std::string RefusedTableText(TableFault fault) {
  return fault == TableFault::OutOfOrder ? LocSavedState::TableOutOfOrder() : LocSavedState::TableDamaged();
}

RateTableFolder::RateTableFolder() : own_(std::make_unique<Preferences>()), prefs_(own_.get()) {}
RateTableFolder::RateTableFolder(Preferences& prefs) : prefs_(&prefs) {}

// A table that can no longer be read stays in the folder; the user hears of it once per run.
void RateTableFolder::TellUnreadableOnce(const fs::path& file, const std::string& explanation) {
  if (!toldUnreadable.insert(file.string()).second) return;
  MSavedFileAlerts::ShowNotRead(file, explanation);
}

void RateTableFolder::ScanTablesFolder() {
  const auto folder = GetTablesFolderLocation(*this);
  if (!folder) throw std::runtime_error("no tables folder for this location");
  if (TablesFolderLocationCode(*this) == 1) fs::create_directories(folder->parent_path());
  if (fs::is_directory(*folder)) {
    editTables.assign(1, "");
    noTables.assign(1, "");
    noTablesVisible.assign(1, false);
    int tables = 0;
    std::vector<fs::path> notTables;
    std::vector<std::pair<fs::path, TableFault>> damaged;
    for (const fs::path& item : FolderItems(*folder)) {
      const std::string name = item.filename().string();
      TableRecords records;
      TableFault fault = TableFault::Damaged;
      const bool tableFile = IsTableFile(item);
      if (tableFile && ReadTableFile(item, records, &fault)) {
        editTables.push_back(name);
        ++tables;
      } else if (tableFile) {
        noTables.push_back(name);
        noTablesVisible.push_back(name[0] != '.');
        if (name[0] != '.') damaged.emplace_back(item, fault);
      } else {
        noTables.push_back(name);
        noTablesVisible.push_back(name[0] != '.');
        if (IsCutShortTable(item)) TellUnreadableOnce(item, LocSavedState::TableNotRead());
        // The program keeps the item's name as a table's: the editor's table (kept in the
        // preferences) or the main window's (kept in the document values). Any other item that
        // is no table is the user's own business and passes without a word.
        else if (name[0] != '.' && (SameTableName(CurrentEditTableName(*this), name) || users.TableRemembered(name)))
          notTables.push_back(item);
      }
    }
    const fs::path defaultTable = *folder / kDefaultTableName;
    if (tables == 0) {
      std::error_code ec;
      if (fs::exists(fs::symlink_status(defaultTable, ec)))
        fs::rename(defaultTable, plistfiles::FreeNameBeside(defaultTable, kUnreadableSuffix));
      CreateDefaultTable(*folder);
    }
    // An item set aside for the default table above is renamed, not left where it was.
    for (const fs::path& item : notTables)
      if (tables != 0 || item != defaultTable) TellUnreadableOnce(item, LocSavedState::TableNotATable());
    for (const auto& [item, fault] : damaged)
      if (tables != 0 || item != defaultTable) TellUnreadableOnce(item, RefusedTableText(fault));
  } else {
    fs::create_directory(*folder);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(*folder / kDefaultTableName, ec))) CreateDefaultTable(*folder);
  }
}

std::optional<fs::path> GetTablesFolderLocation(const RateTableFolder& tables) {
  auto& folders = platform::TheFolders();
  switch (TablesFolderLocationCode(tables)) {
    case 0: return folders.Documents() / kTablesFolderName;
    case 1: return folders.ApplicationData() / kMakerFolderName / kTablesFolderName;
    case 2: return folders.ApplicationFolder() / kTablesFolderName;
    default: return std::nullopt;
  }
}

std::optional<fs::path> TableFilePath(const RateTableFolder& tables, const std::string& name) {
  if (!IsValidTableName(name)) return std::nullopt;
  const auto folder = GetTablesFolderLocation(tables);
  if (!folder) return std::nullopt;
  return *folder / name;
}

void CheckApplicationSupportFolder() {
  const fs::path data = platform::TheFolders().ApplicationData();
  const fs::path maker = data / kMakerFolderName;
  if (fs::exists(maker)) return;
  // Made as the settings folder is made: through a link of the user's to a folder not made yet.
  if (const std::error_code made = plistfiles::MakeFolder(maker))
    throw fs::filesystem_error("create_directories", maker, made);
  const fs::path older = data / kTablesFolderName;
  if (fs::is_directory(older))
    fs::copy(older, maker / kTablesFolderName, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void RateTableFolder::TellFolderFailureOnce(std::int32_t code, const std::string& text) {
  if (text == toldFolderFailure_) return;
  toldFolderFailure_ = text;
  if (code == kFolderTextAlert)
    MAlerts::ShowTableAlert(code, text);
  else
    MAlerts::ShowTableAlert(code);
}

void RateTableFolder::CheckTablesFolder() {
  try {
    ScanTablesFolder();
  } catch (const fs::filesystem_error& e) {
    const auto folder = GetTablesFolderLocation(*this);
    if (folder)
      TellFolderFailureOnce(kFolderTextAlert,
                            texts::Filled(LocMessage::TablesFolderNotReadyIn(),
                                          {folder->string(), LocSystemReasons::ReasonInWords(e.code())}));
    else
      TellFolderFailureOnce(1, LocMessage::TablesFolderNotReady());
    return;
  } catch (const std::exception&) {
    TellFolderFailureOnce(1, LocMessage::TablesFolderNotReady());
    return;
  }
  toldFolderFailure_.clear();
  mainTables.assign(1, "");
  for (size_t i = 1; i < editTables.size(); ++i)
    if (ValidTable(*this, editTables[i])) mainTables.push_back(editTables[i]);
}

}  // namespace MTables
