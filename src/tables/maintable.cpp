#include "tables/maintable.h"

#include <algorithm>
#include <climits>

#include <stdexcept>
#include <system_error>

#include <sys/stat.h>

#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "texts/locsavedstate.h"
#include "widgets/malerts.h"

namespace fs = std::filesystem;

namespace MTables {

namespace {
// Seconds from 1 January 1904, the origin of the day numbers, to 1 January 1970.
constexpr double kSeconds1904To1970 = 2082844800.0;
}  // namespace

void MainTable::ReadMainTable(const std::string& name, RateTableFolder& folder) {
  size_t count = 0;
  if (!IsValidTableName(name)) {
    MAlerts::ShowTableAlert(13, name);
  } else {
    if (!GetTablesFolderLocation(folder)) {
      folder.CheckTablesFolder();
      MAlerts::ShowTableAlert(14);
      return;
    }
    const fs::path file = *TableFilePath(folder, name);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) {
      MAlerts::ShowTableAlert(12, name);
    } else if (IsTableFile(file)) {
      TableRecords records;
      TableFault fault = TableFault::Damaged;
      if (!ReadTableFile(file, records, &fault)) {
        folder.TellUnreadableOnce(file, RefusedTableText(fault));
        return;
      }
      startDay = std::move(records.days);
      rate = std::move(records.rates);
      count = startDay.size() - 1;
    }
  }
  // After a failure count stays 0, so the maximum day falls to record 0's day - 1 (-1 for every
  // file the program writes) and no date lies in the span until a table is read.
  if (startDay.size() < 2) {
    MAlerts::ShowTableAlert(14);
    return;
  }
  minimumDay = startDay[1];
  // Record 0's day is not checked by the reader and may be the smallest day number there is.
  maximumDay =
      static_cast<std::int32_t>(std::max<std::int64_t>(INT32_MIN, static_cast<std::int64_t>(startDay[count]) - 1));
}

bool ValidTable(const RateTableFolder& folder, const std::string& name) {
  if (!IsValidTableName(name)) {
    MAlerts::ShowTableAlert(17, name);
    return false;
  }
  const auto file = TableFilePath(folder, name);
  if (!file) {
    MAlerts::ShowTableAlert(18);
    return false;
  }
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(*file, ec)) || !IsTableFile(*file)) return false;
  // A damaged table is told by the folder's scan, once, with its name and folder.
  TableRecords records;
  return ReadTableFile(*file, records) && records.days.size() >= 3;
}

double TableModificationDate(const RateTableFolder& folder, const std::string& name) {
  if (!IsValidTableName(name)) {
    MAlerts::ShowTableAlert(15, name);
    return 0;
  }
  const auto file = TableFilePath(folder, name);
  try {
    if (!file) throw std::runtime_error("no tables folder");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(*file, ec)) || !IsTableFile(*file)) return 0;
    struct stat info;
    if (::stat(file->c_str(), &info) != 0) throw std::runtime_error("stat");
    return static_cast<double>(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec / 1e9 + kSeconds1904To1970;
  } catch (const std::exception&) {
    MAlerts::ShowTableAlert(16);
    return 0;
  }
}

}  // namespace MTables
