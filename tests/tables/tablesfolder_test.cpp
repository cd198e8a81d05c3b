// The tables folder: where it is, its creation with the default table, the scan's lists, the
// carrying over of an older folder, and the file operations of the editor.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tablestestsupport.h"
#include "texts/locmessage.h"
#include "texts/locsavedstate.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
using tablestest::Records;
namespace fs = std::filesystem;

namespace {

class TablesFolder : public tablestest::TablesTest {};

// Skips entry 0, which the scan leaves unused. The list must hold at least that entry, since
// begin() + 1 is not valid on an empty vector.
std::vector<std::string> List(const std::vector<std::string>& l) { return {l.begin() + 1, l.end()}; }

}  // namespace

TEST_F(TablesFolder, LocationsByCode) {
  const std::vector<std::pair<std::int32_t, fs::path>> cases{
      {0, fakes.folders.Documents() / "Corvex Tables"},
      {1, fakes.folders.ApplicationData() / "Orvantek" / "Corvex Tables"},
      {2, fakes.folders.ApplicationFolder() / "Corvex Tables"},
  };
  for (const auto& [code, path] : cases) {
    SetTablesFolderLocationCode(tables, code);
    // Stops the test here when there is no location, because the next line dereferences the
    // result.
    ASSERT_TRUE(GetTablesFolderLocation(tables)) << code;
    EXPECT_EQ(*GetTablesFolderLocation(tables), path) << code;
  }
  SetTablesFolderLocationCode(tables, 3);
  EXPECT_FALSE(GetTablesFolderLocation(tables));
  // Asking for a location creates nothing on disk, not even for code 1.
  EXPECT_FALSE(fs::exists(fakes.folders.ApplicationData() / "Orvantek"));
}

TEST_F(TablesFolder, FirstStartCreatesTheDefaultTableAndListsItNextTime) {
  tables.CheckTablesFolder();
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(Get("Default Table"), Image(kDefault));
  EXPECT_EQ(Get("Default Table").size(), 40u);
  EXPECT_EQ(RecordsOf(DefaultEditTable()), kDefault);
  // The default table was written after the folder had been looked through, so this first call
  // leaves the lists empty.
  EXPECT_TRUE(List(tables.editTables).empty());
  EXPECT_TRUE(List(tables.mainTables).empty());

  tables.CheckTablesFolder();
  EXPECT_EQ(List(tables.editTables), std::vector<std::string>{"Default Table"});
  EXPECT_EQ(List(tables.mainTables), std::vector<std::string>{"Default Table"});
  EXPECT_FALSE(IsLocked(tables, "Default Table"));
}

TEST_F(TablesFolder, MakersFolderIsCreatedForCodeOne) {
  SetTablesFolderLocationCode(tables, 1);
  tables.CheckTablesFolder();
  EXPECT_TRUE(Alerts().empty());
  // Both levels are made, the maker's folder and the tables folder inside it.
  EXPECT_TRUE(fs::is_regular_file(fakes.folders.ApplicationData() / "Orvantek" / "Corvex Tables" / "Default Table"));
}

TEST_F(TablesFolder, UnknownLocationCodeGivesAlertOne) {
  SetTablesFolderLocationCode(tables, 7);
  tables.CheckTablesFolder();
  EXPECT_EQ(Alerts(), std::vector<std::string>{"The tables folder could not be read or created."});
}

TEST_F(TablesFolder, ScanSortsItemsIntoTablesAndOthers) {
  Put("Rates 2009", Image({{0, 0.0}, {1000, 4.0}, {2000, 0.0}}));
  Put("Empty", Image({{0, 0.0}, {0, 0.0}}));
  // Little-endian files are accepted beside big-endian ones and land in the same lists.
  Put("Little", Image({{0, 0.0}, {1000, 4.0}, {2000, 0.0}}, false));
  Put("notes.txt", "some notes");
  Put(".hidden", Image(kDefault));
  Put("Broken", Image({{0, 0.0}, {1000, 1.0}, {900, 0.0}}));
  fs::create_directory(Folder() / "Sub");
  tables.CheckTablesFolder();
  // The damaged table is a table by its size, but no reader accepts its days, out of order: it
  // is told so and offered neither to the editor nor to the calculations.
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocSavedState::TableOutOfOrder()});
  EXPECT_EQ(List(tables.editTables), (std::vector<std::string>{"Empty", "Little", "Rates 2009"}));
  // "Empty" can be edited but has no period to calculate with, so it is missing from the main
  // list.
  EXPECT_EQ(List(tables.mainTables), (std::vector<std::string>{"Little", "Rates 2009"}));
  EXPECT_EQ(List(tables.noTables), (std::vector<std::string>{".hidden", "Broken", "Sub", "notes.txt"}));
  // The flags run parallel to noTables, with the unused entry 0 first. The second false belongs to
  // ".hidden", which sorts ahead of the others.
  EXPECT_EQ(tables.noTablesVisible, (std::vector<bool>{false, false, true, true, true}));
  // A folder whose only table is empty gets no default table.
  EXPECT_FALSE(fs::exists(Folder() / "Default Table"));
}

TEST_F(TablesFolder, DefaultTableThatIsNotATableIsSetAsideNotDeleted) {
  Put("Default Table", "the user's own text");
  Put("other", "x");
  tables.CheckTablesFolder();
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(Get("Default Table (unreadable)"), "the user's own text");
  EXPECT_EQ(Get("Default Table"), Image(kDefault));
  // The list still names "Default Table" as it was found, although the file of that name is by now
  // the new default table. The second scan puts this right.
  EXPECT_EQ(List(tables.noTables), (std::vector<std::string>{"Default Table", "other"}));
  EXPECT_TRUE(List(tables.editTables).empty());
  tables.CheckTablesFolder();
  EXPECT_EQ(List(tables.editTables), std::vector<std::string>{"Default Table"});
}

TEST_F(TablesFolder, OlderFolderIsCopiedOnceIntoTheMakersFolder) {
  const fs::path data = fakes.folders.ApplicationData();
  fs::create_directories(data / "Corvex Tables" / "Sub");
  std::ofstream(data / "Corvex Tables" / "Mine", std::ios::binary) << Image(kDefault);
  std::ofstream(data / "Corvex Tables" / "Sub" / "deep") << "d";
  CheckApplicationSupportFolder();
  EXPECT_TRUE(fs::is_regular_file(data / "Orvantek" / "Corvex Tables" / "Mine"));
  EXPECT_TRUE(fs::is_regular_file(data / "Orvantek" / "Corvex Tables" / "Sub" / "deep"));
  // The older folder is copied, not moved, so its files stay.
  EXPECT_TRUE(fs::is_regular_file(data / "Corvex Tables" / "Mine"));

  std::ofstream(data / "Corvex Tables" / "Later") << "l";
  CheckApplicationSupportFolder();
  // Once the maker's folder holds a tables folder, nothing more is carried over, so a file added
  // to the old one afterwards stays there.
  EXPECT_FALSE(fs::exists(data / "Orvantek" / "Corvex Tables" / "Later"));
}

TEST_F(TablesFolder, WriteThenReadGivesBackArraysAndLock) {
  // Creates the tables folder, since writing a table doesn't create it. The file also accounts for
  // one of the two entries counted at the end.
  Put("x", "");
  const Records table{{0, 0.0}, {1000, 4.5}, {1100, 0.125}, {2000, 0.0}};
  // Locked comes first, so the second pass has to replace a file that is locked on disk.
  for (bool locked : {true, false}) {
    edit.startDay = {0, 1000, 1100, 2000};
    edit.rate = {0.0, 4.5, 0.125, 0.0};
    edit.locked = locked;
    WriteEditTable(tables, "T", edit);
    EXPECT_EQ(Get("T"), Image(table));
    // Arrays and lock flag are set to something else before reading, so the values compared below
    // can come from nowhere but the file.
    edit.startDay = {0};
    edit.rate = {0.0};
    edit.locked = !locked;
    ReadEditTable(tables, "T", edit);
    EXPECT_EQ(EditRecords(), table);
    EXPECT_EQ(edit.locked, locked);
    EXPECT_EQ(IsLocked(tables, "T"), locked);
  }
  EXPECT_TRUE(Alerts().empty());
  // No temporary file is left beside the table.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2);
}

TEST_F(TablesFolder, LockChangesOnlyTheOwnersWritePermission) {
  Put("T", Image(kDefault));
  fs::permissions(Folder() / "T", fs::perms(0664));
  // Locking must not rewrite the file, so the time of the last change is compared as well as the
  // contents.
  const auto before = fs::last_write_time(Folder() / "T");
  LockEditTable(tables, "T", true);
  // Locking takes away the owner's write bit, 0200, and nothing else: 0664 becomes 0464, with the
  // group's write bit still set.
  EXPECT_EQ(fs::status(Folder() / "T").permissions(), fs::perms(0464));
  EXPECT_TRUE(IsLocked(tables, "T"));
  LockEditTable(tables, "T", false);
  EXPECT_EQ(fs::status(Folder() / "T").permissions(), fs::perms(0664));
  EXPECT_EQ(Get("T"), Image(kDefault));
  EXPECT_EQ(fs::last_write_time(Folder() / "T"), before);
  EXPECT_TRUE(Alerts().empty());
  LockEditTable(tables, "", true);
  LockEditTable(tables, "missing", true);
  // An empty name and a missing file together raise just one alert.
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorLockEditTable()});
}

TEST_F(TablesFolder, ReadEditTableRefusesDamagedFilesAndKeepsTheTable) {
  Put("Short", Image(kDefault).substr(0, 30));
  Put("Unsorted", Image({{0, 0.0}, {1000, 1.0}, {1000, 2.0}, {1200, 0.0}}));
  Put("HalfEmpty", Image({{0, 0.0}, {0, 3.0}}));
  Put("Huge", Image(0x10000000, {{0, 0.0}}));
  fs::create_directory(Folder() / "Dir");
  struct Case {
    std::string name;
    std::string alert;
  };
  // A folder or a file whose length doesn't fit its count is reported as unrecognised. With a
  // fitting length, the contents decide between out of order and damaged. The path that leads back
  // to "Short" gets the alert for an invalid name, not the one for that file, so the name is
  // judged before the file is opened.
  const std::vector<Case> cases{
      {"Short", LocMessage::ErrorReadEditUnrecognised()},
      {"Huge", LocMessage::ErrorReadEditUnrecognised()},
      {"Dir", LocMessage::ErrorReadEditUnrecognised()},
      {"Unsorted", LocSavedState::TableOutOfOrder()},
      {"HalfEmpty", LocSavedState::TableDamaged()},
      {"Missing", LocMessage::ErrorFNReadEditNotFound() + "Missing'."},
      {"", LocMessage::ErrorFNReadEditInvalid() + "'."},
      {"../Corvex Tables/Short", LocMessage::ErrorFNReadEditInvalid() + "../Corvex Tables/Short'."},
      {"..", LocMessage::ErrorFNReadEditInvalid() + "..'."},
  };
  for (const auto& c : cases) {
    // Filled afresh for each case, so that a read that changes the table can't hide behind the
    // case before it.
    edit.startDay = {0, 400, 500};
    edit.rate = {0.0, 1.0, 0.0};
    edit.locked = true;
    ReadEditTable(tables, c.name, edit);
    EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert}) << c.name;
    EXPECT_EQ(EditRecords(), (Records{{0, 0.0}, {400, 1.0}, {500, 0.0}})) << c.name;
    EXPECT_TRUE(edit.locked) << c.name;
  }
}

TEST_F(TablesFolder, WriteFailuresAreReportedAndLeaveTheOldFile) {
  edit.startDay = {0, 1000, 2000};
  edit.rate = {0.0, 1.0, 0.0};
  WriteEditTable(tables, "", edit);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorFNWriteInvalid() + LocMessage::ErrorFNWriteNotSaved()});
  // A refused name stands between the two parts of the alert. For the empty name above, the parts
  // meet directly.
  WriteEditTable(tables, "a:b", edit);
  EXPECT_EQ(Alerts(),
            std::vector<std::string>{LocMessage::ErrorFNWriteInvalid() + "a:b" + LocMessage::ErrorFNWriteNotSaved()});
  // No tables folder to write into: the table, the folder and the reason are named.
  WriteEditTable(tables, "T", edit);
  EXPECT_EQ(Alerts(), std::vector<std::string>{"The table \"T\" could not be saved in the folder \"" +
                                               Folder().string() + "\".\rReason: the file or folder does not exist."});
  // Arrays before any read would make a file that no reader accepts.
  Put("T", Image(kDefault));
  // One entry would be written with a count of 0, which the decoder refuses as damaged. The write
  // is turned down beforehand and the good file stays.
  edit.startDay = {0};
  edit.rate = {0.0};
  WriteEditTable(tables, "T", edit);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorWriteEditTable()});
  EXPECT_EQ(Get("T"), Image(kDefault));
}

TEST_F(TablesFolder, DeleteUnlocksFirstAndIgnoresMissingNames) {
  Put("T", Image(kDefault));
  LockEditTable(tables, "T", true);
  DeleteEditTable(tables, "T");
  EXPECT_FALSE(fs::exists(Folder() / "T"));
  // A table that is already gone counts as deleted and raises no alert, unlike the names below,
  // which can't be a table's name at all.
  DeleteEditTable(tables, "T");
  EXPECT_TRUE(Alerts().empty());
  DeleteEditTable(tables, "");
  DeleteEditTable(tables, "../x");
  EXPECT_EQ(Alerts(), (std::vector<std::string>{LocMessage::ErrorFNDeleteInvalid() + "'.",
                                                LocMessage::ErrorFNDeleteInvalid() + "../x'."}));
}

TEST_F(TablesFolder, IsLockedAlerts) {
  Put("T", Image(kDefault));
  EXPECT_FALSE(IsLocked(tables, ""));
  // Both answers are false, the same as for an unlocked table, so the alerts are what tells the
  // cases apart.
  EXPECT_FALSE(IsLocked(tables, "missing"));
  EXPECT_EQ(Alerts(),
            (std::vector<std::string>{LocMessage::ErrorFNIsLockedInvalid() + "'.", LocMessage::ErrorIsLocked()}));
}

TEST_F(TablesFolder, LinksAreNeitherTablesNorLockedThrough) {
  const fs::path outside = fakes.folders.root / "outside";
  std::ofstream(outside, std::ios::binary) << Image(kDefault);
  // Sets the permissions outright so that the owner's write bit is there to lose. A lock that
  // followed the link would turn 0644 into 0444.
  fs::permissions(outside, fs::perms(0644));
  // Written before the link, because this creates the folder that the link goes into. It also
  // gives the scan one genuine table to list.
  Put("real", Image(kDefault));
  fs::create_symlink(outside, Folder() / "Link");
  tables.CheckTablesFolder();
  // The link leads to a sound table, yet it isn't listed: the scan goes by the item itself, not by
  // its target.
  EXPECT_EQ(List(tables.editTables), std::vector<std::string>{"real"});
  LockEditTable(tables, "Link", true);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocMessage::ErrorLockEditTable()});
  EXPECT_EQ(fs::status(outside).permissions(), fs::perms(0644));
}
