#include "tables/edittablefiles.h"

#include <stdexcept>
#include <system_error>

#include "plist/safefile.h"
#include "prefs/savedfilealerts.h"
#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "texts/locmessage.h"
#include "texts/locsavedstate.h"
#include "texts/locsystemreasons.h"
#include "widgets/malerts.h"

namespace fs = std::filesystem;

namespace MTables {

namespace {
// The table alert whose explanation is the caller's text.
constexpr std::int32_t kOwnTextAlert = 21;
}  // namespace

EditTable DefaultEditTable() { return {{0, kFirstTableDay, kLastTableDay}, {0.0, 10.0, 0.0}, false}; }

bool ReadEditTable(RateTableFolder& folder, const std::string& name, EditTable& table, bool tellOnce) {
  if (!IsValidTableName(name)) {
    MAlerts::ShowTableAlert(10, name);
    return false;
  }
  const auto file = TableFilePath(folder, name);
  if (!file) {
    MAlerts::ShowTableAlert(11);
    return false;
  }
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(*file, ec))) {
    MAlerts::ShowTableAlert(9, name);
    return false;
  }
  if (!IsTableFile(*file)) {
    MAlerts::ShowTableAlert(8);
    return false;
  }
  TableRecords records;
  TableFault fault = TableFault::Damaged;
  if (!ReadTableFile(*file, records, &fault)) {
    if (tellOnce)
      folder.TellUnreadableOnce(*file, RefusedTableText(fault));
    else
      MSavedFileAlerts::ShowNotRead(*file, RefusedTableText(fault));
    return false;
  }
  bool locked = false;
  try {
    locked = FileLocked(*file);
  } catch (const std::exception&) {
    MAlerts::ShowTableAlert(11);
    return false;
  }
  table.startDay = std::move(records.days);
  table.rate = std::move(records.rates);
  table.locked = locked;
  return true;
}

bool WriteEditTable(const RateTableFolder& folder, const std::string& name, const EditTable& table) {
  if (!IsValidTableName(name)) {
    MAlerts::ShowTableAlert(19, name);
    return false;
  }
  const auto file = TableFilePath(folder, name);
  // Arrays without a record after record 0 would make a file that no reader accepts.
  if (!file || table.startDay.size() < 2 || table.rate.size() != table.startDay.size()) {
    MAlerts::ShowTableAlert(20);
    return false;
  }
  std::string reason;
  std::error_code error;
  try {
    if (plistfiles::WriteFileSafely(*file, EncodeTable(table.startDay, table.rate), reason, error) !=
        plistfiles::WriteResult::Written)
      throw std::system_error(error ? error : std::make_error_code(std::errc::io_error), reason);
    SetFileLocked(*file, table.locked);
  } catch (const std::system_error& e) {
    MAlerts::ShowTableAlert(kOwnTextAlert, TableNotSavedText(name, file->parent_path(), e.code()));
    return false;
  } catch (const std::exception&) {
    MAlerts::ShowTableAlert(kOwnTextAlert,
                            TableNotSavedText(name, file->parent_path(), std::make_error_code(std::errc::io_error)));
    return false;
  }
  return true;
}

std::string TableNotSavedText(const std::string& name, const fs::path& folder, const std::error_code& error) {
  return texts::Filled(LocMessage::TableNotSaved(), {name, folder.string(), LocSystemReasons::ReasonInWords(error)});
}

void DeleteEditTable(const RateTableFolder& folder, const std::string& name) {
  if (!IsValidTableName(name)) {
    MAlerts::ShowTableAlert(3, name);
    return;
  }
  const auto file = TableFilePath(folder, name);
  try {
    if (!file) throw std::runtime_error("no tables folder");
    const fs::file_status status = fs::symlink_status(*file);
    if (!fs::exists(status)) return;
    if (fs::is_regular_file(status)) SetFileLocked(*file, false);
    fs::remove(*file);
  } catch (const std::exception&) {
    MAlerts::ShowTableAlert(4);
  }
}

void LockEditTable(const RateTableFolder& folder, const std::string& name, bool locked) {
  if (!IsValidTableName(name)) return;
  const auto file = TableFilePath(folder, name);
  try {
    if (!file) throw std::runtime_error("no tables folder");
    SetFileLocked(*file, locked);
  } catch (const std::exception&) {
    MAlerts::ShowTableAlert(7);
  }
}

bool IsLocked(const RateTableFolder& folder, const std::string& name) {
  if (!IsValidTableName(name)) {
    MAlerts::ShowTableAlert(5, name);
    return false;
  }
  const auto file = TableFilePath(folder, name);
  try {
    if (!file) throw std::runtime_error("no tables folder");
    return FileLocked(*file);
  } catch (const std::exception&) {
    MAlerts::ShowTableAlert(6);
    return false;
  }
}

}  // namespace MTables
