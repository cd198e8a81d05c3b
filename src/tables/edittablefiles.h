#pragma once
// The table editor's copy of its current table and the file operations that take a table name.
// Every failure is reported by its table alert, by code; a name that cannot stand for an item of
// the tables folder is treated as an invalid name, whatever its source.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace MTables {

class RateTableFolder;

// The table editor's copy of a table.
struct EditTable {
  // Records 0 to N exactly as in its file: entries 1 to N - 1 are the periods, entry N the day
  // after the last period with the rate 0.0. Upper bound 0 before the first read.
  std::vector<std::int32_t> startDay{0};
  std::vector<double> rate{0.0};
  // The table's lock: its file's lock.
  bool locked = false;
};

// Each table file is found in the tables folder of the folder's place (tablesfolder.h).

// Reads the table file into the editor's copy. The whole file is checked first; a file that is
// not a table (alert 8) or is damaged (told with its name, folder and what is wrong) changes
// nothing. True when the table was read.
// With tellOnce, a damaged table is told only if the folder has not told it in this run.
bool ReadEditTable(RateTableFolder& folder, const std::string& name, EditTable& table, bool tellOnce = false);
// Writes the editor's copy into the table file, replacing it through a temporary file, then sets
// the file's lock from the copy's. Alert 19 for an invalid name, 20 without a tables folder or
// for arrays that make no table; a file that cannot be written names the table, its folder and the reason (alert 21
// with TableNotSavedText). True when the table and its lock were written.
bool WriteEditTable(const RateTableFolder& folder, const std::string& name, const EditTable& table);
// "The table "name" could not be saved in the folder "folder". Reason: ..." in the current
// language, with the system's error in words.
std::string TableNotSavedText(const std::string& name, const std::filesystem::path& folder,
                              const std::error_code& error);
// Unlocks and deletes the item of that name, if there is one.
void DeleteEditTable(const RateTableFolder& folder, const std::string& name);
// Sets or clears the file's lock; an invalid name does nothing.
void LockEditTable(const RateTableFolder& folder, const std::string& name, bool locked);
// The file's lock; false after an alert.
bool IsLocked(const RateTableFolder& folder, const std::string& name);

// The default table: one period at 10 % from day 366 to day 108476, the day before the last day
// that the period dialog accepts.
EditTable DefaultEditTable();

}  // namespace MTables
