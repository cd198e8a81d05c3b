#pragma once
// The table editor's copy of its current table and the file operations that take a table name.
// Every failure is reported by its table alert, by code; a name that cannot stand for an item of
// the tables folder is treated as an invalid name, whatever its source.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/startvalues.h"

namespace MTables {

// The current table's records 0 to N exactly as in its file: entries 1 to N - 1 are the periods,
// entry N the day after the last period with the rate 0.0. Upper bound 0 before the first read.
inline std::vector<std::int32_t> gTableStartDay{0};
inline std::vector<double> gTableRate{0.0};
// The current table's lock: its file's lock.
inline bool gTableLocked = false;

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kEditTableStart{gTableStartDay, gTableRate, gTableLocked};

// Reads the table file into gTableStartDay, gTableRate and gTableLocked. The whole file is checked
// first; a file that is not a table (alert 8) or is damaged (alert 11) changes nothing. True when
// the table was read.
bool ReadEditTable(const std::string& name);
// Writes the editor's arrays into the table file, replacing it through a temporary file, then sets
// the file's lock from gTableLocked. Alert 19 for an invalid name, 20 without a tables folder or
// for arrays that make no table; a file that cannot be written names the table, its folder and the reason (alert 21 with
// TableNotSavedText). True when the table and its lock were written.
bool WriteEditTable(const std::string& name);
// "The table "name" could not be saved in the folder "folder". Reason: ..." in the current
// language, with the system's error in words.
std::string TableNotSavedText(const std::string& name, const std::filesystem::path& folder, const std::error_code& error);
// Unlocks and deletes the item of that name, if there is one.
void DeleteEditTable(const std::string& name);
// Sets or clears the file's lock; an invalid name does nothing.
void LockEditTable(const std::string& name, bool locked);
// The file's lock; false after an alert.
bool IsLocked(const std::string& name);

// Sets the editor's arrays to the default table: one period at 10 % from day 366 to day 108476,
// the day before the last day that the period dialog accepts.
void SetDefaultEditTable();

}  // namespace MTables
