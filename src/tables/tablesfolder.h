#pragma once
// The tables folder "Corvex Tables" and its scan. The folder's place follows the location code
// of the preferences (tablesprefs.h):
//   0  "Corvex Tables" in the user's Documents folder
//   1  "Corvex Tables" in the maker's folder "Orvantek" in the application-data folder
//   2  "Corvex Tables" in the folder that holds the application
// Any other code names no folder. Changing the code moves nothing; the new place gets its folder
// and default table at the next scan.
//
// A table cut short (tablefile.h) is listed with the other items and told once per run in an
// alert that names it and its folder; the file stays where it is. So is a damaged table, one of
// the right size whose values no reader accepts (a rate that is no number, a date past 2200,
// periods out of order), with its reason: it is neither offered to the editor nor to the
// calculations. So is an item that is no table
// (other bytes, a folder) but carries the name of the editor's or the main window's table: the
// table the user chose can no longer be read.
//
// The scan fills four lists, each used from entry 1 (entry 0 exists and holds nothing), in the
// folder's order (by name). Every reader of the lists runs the scan immediately before; the
// lists are not kept up to date otherwise.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "prefs/preferences.h"
#include "tables/tablefile.h"
#include "tables/tablesinuse.h"

namespace MTables {

inline const std::string kTablesFolderName = "Corvex Tables";
inline const std::string kMakerFolderName = "Orvantek";
inline const std::string kDefaultTableName = "Default Table";

// What is wrong with a table that the readers refused, for the alert that tells it.
std::string RefusedTableText(TableFault fault);

// The tables folder as the program knows it in this run: the lists of its last scan, the
// unreadable tables the user was told of, and the users of the tables. The application owns the
// one folder of the program and hands it to the windows that list or read the tables.
class RateTableFolder {
public:
  // The folder's place and the editor's table are fields of the preferences it is handed (the
  // application's); a folder built without them keeps preferences of its own (tests).
  RateTableFolder();
  explicit RateTableFolder(Preferences& prefs);
  RateTableFolder(const RateTableFolder&) = delete;
  RateTableFolder& operator=(const RateTableFolder&) = delete;

  // The preferences that hold the location code and the editor's table (tablesprefs.h).
  Preferences& Prefs() const { return *prefs_; }

  // Creates the tables folder when it is missing, and the default table when the folder holds
  // no table, and fills the lists. A call that creates the folder or the default table does not
  // list it: the next call does. A failure is told with the folder and the system's reason
  // where the system gives one, once: the checks after it that fail the same way (the editor's
  // opening and activation, the main window's, a quit) say nothing more until the folder could
  // be used again or TellFolderFailureAgain asks for it.
  void CheckTablesFolder();
  // The next check that fails tells it again: the user asked for the tables (Ctrl+T).
  void TellFolderFailureAgain() { toldFolderFailure_.clear(); }

  // Names of the folder's tables.
  std::vector<std::string> editTables{""};
  // Names of every other item, and whether each is visible.
  std::vector<std::string> noTables{""};
  std::vector<bool> noTablesVisible{false};
  // The tables of editTables that can serve for calculations (ValidTable).
  std::vector<std::string> mainTables{""};

  // The unreadable tables that the user was told of in this run, by path: each is told once.
  std::set<std::string> toldUnreadable;

  // The calculations that use the tables (the main window, while it exists).
  InstalledTableUsers users;

  // Tells that the file cannot be read, naming it and its folder, unless the user was told in
  // this run; the file stays as it is.
  void TellUnreadableOnce(const std::filesystem::path& file, const std::string& explanation);

private:
  void ScanTablesFolder();
  // Tells the folder's failure (the text of its alert) unless it was the last one told.
  void TellFolderFailureOnce(std::int32_t code, const std::string& text);

  std::string toldFolderFailure_;

  std::unique_ptr<Preferences> own_;
  Preferences* prefs_;
};

// The tables folder of the folder's location code, whether or not it exists; none for an
// unknown code. Creates nothing.
std::optional<std::filesystem::path> GetTablesFolderLocation(const RateTableFolder& folder);

// Creates the maker's folder in the application-data folder. The first time, a "Corvex Tables"
// folder lying directly in the application-data folder (where older versions kept it) is copied
// into it with its whole content; the old folder stays. Failures are thrown to the caller.
void CheckApplicationSupportFolder();

// The file of a table name in the tables folder; none for an unknown location code or a name
// that cannot stand for an item of the folder.
std::optional<std::filesystem::path> TableFilePath(const RateTableFolder& folder, const std::string& name);

}  // namespace MTables
