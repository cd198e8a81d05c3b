// Rate tables the user keeps: a table cut short stays in the folder and is told once, naming it
// and its folder, and so is an item that is no table under the name of the table the editor or
// the main window keeps; a table that cannot be written names its folder and the system's reason.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plist/safefile.h"
#include "plist/savefailures.h"
#include "tables/edittablefiles.h"
#include "tables/tablesfolder.h"
#include "tables/tablesinuse.h"
#include "tablestestsupport.h"
#include "texts/locsavedstate.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
namespace fs = std::filesystem;

namespace {

class KeptTables : public tablestest::TablesTest {};

// The main window as a user of the rate tables: it keeps one table's name and reads none.
class KeptTablesMainWindow : public TableUsers {
public:
  bool UsesTable(const std::string&) const override { return false; }
  bool RemembersTable(const std::string& name) const override { return name == kept; }
  void TableRenamed(const std::string&, const std::string&) override {}
  std::string kept;
};

std::vector<std::string> KeptTablesListed(const std::vector<std::string>& list) {
  return {list.begin() + 1, list.end()};
}

TEST_F(KeptTables, ATableCutShortIsToldOnceAndStaysInTheFolder) {
  const std::string whole = Image({{0, 0.0}, {1000, 4.0}, {1100, 3.0}, {2000, 0.0}});
  Put("Rates", Image(kDefault));
  Put("Cut big-endian", whole.substr(0, whole.size() - 5));
  Put("Cut little-endian", Image({{0, 0.0}, {1000, 4.0}, {2000, 0.0}}, false).substr(0, 20));
  Put("notes.txt", "some notes, no table");
  Put(".hidden", whole.substr(0, 9));
  tables.CheckTablesFolder();
  ASSERT_EQ(fakes.alerts.shown.size(), 2u);
  for (const auto& [alert, name] :
       {std::pair{fakes.alerts.shown[0], "Cut big-endian"}, std::pair{fakes.alerts.shown[1], "Cut little-endian"}}) {
    EXPECT_NE(alert.message.find(std::string("\"") + name + "\""), std::string::npos) << alert.message;
    EXPECT_NE(alert.message.find("\"" + Folder().string() + "\""), std::string::npos) << alert.message;
    EXPECT_EQ(alert.explanation, LocSavedState::TableNotRead());
  }
  EXPECT_EQ(Get("Cut big-endian"), whole.substr(0, whole.size() - 5));
  fakes.alerts.shown.clear();
  tables.CheckTablesFolder();
  EXPECT_TRUE(fakes.alerts.shown.empty()) << "told once";
}

TEST_F(KeptTables, AnItemUnderTheNameOfTheChosenTableThatIsNoTableIsToldOnceAndStays) {
  Put("Rates", Image(kDefault));
  Put("notes.txt", "some notes, no table");
  fs::create_directory(Folder() / "Old");
  KeptTablesMainWindow mainWindow;
  tables.users.Install(mainWindow);
  // Neither byte order reads a count that the size could match or that a cut could explain.
  const std::string noTable = std::string("\xff\xfe\x00\x01", 4) + std::string(30, '\x5a');
  struct Case {
    const char* name;
    bool editorsTable;                   // else the main window's
    std::optional<std::string> content;  // none: a folder
  };
  const Case cases[] = {
      {"Bytes of no table", true, noTable},
      {"Rates as text", false, "rates as text: 2009 4.0 %, 2010 3.5 %"},
      {"A folder", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path item = Folder() / c.name;
    if (c.content)
      Put(c.name, *c.content);
    else
      fs::create_directory(item);
    CurrentEditTableName(tables) = c.editorsTable ? c.name : "";
    mainWindow.kept = c.editorsTable ? "" : c.name;
    fakes.alerts.shown.clear();
    tables.CheckTablesFolder();
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << "the item only, not the user's other things";
    const platform::AlertRequest& alert = fakes.alerts.shown[0];
    EXPECT_NE(alert.message.find("\"" + std::string(c.name) + "\" in the folder \"" + Folder().string() + "\""),
              std::string::npos)
        << alert.message;
    EXPECT_EQ(alert.explanation, LocSavedState::TableNotATable());
    EXPECT_EQ(KeptTablesListed(tables.editTables), std::vector<std::string>{"Rates"});
    EXPECT_EQ(KeptTablesListed(tables.mainTables), std::vector<std::string>{"Rates"});
    tables.CheckTablesFolder();
    EXPECT_EQ(fakes.alerts.shown.size(), 1u) << "told once";
    if (c.content)
      EXPECT_EQ(Get(c.name), *c.content);
    else
      EXPECT_TRUE(fs::is_directory(item));
    fs::remove(item);
  }
  tables.users.Remove(mainWindow);
}

TEST_F(KeptTables, AFailedWriteNamesTheFolderAndTheReason) {
  Put("T", Image(kDefault));
  ASSERT_TRUE(ReadEditTable(tables, "T", edit));
  edit.rate[1] = 5.0;
  for (const auto& [step, error, reason] : savefailures::kSaveFailures) {
    SCOPED_TRACE(reason);
    fakes.alerts.shown.clear();
    plistfiles::SaveFault fault(step, error);
    EXPECT_FALSE(WriteEditTable(tables, "T", edit));
    ASSERT_EQ(fakes.alerts.shown.size(), 1u);
    const platform::AlertRequest& alert = fakes.alerts.shown[0];
    const std::string text = alert.message + "\r" + alert.explanation;
    EXPECT_NE(text.find("\"T\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"" + Folder().string() + "\""), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Reason: ") + reason + "."), std::string::npos) << text;
    EXPECT_EQ(Get("T"), Image(kDefault));
  }
}

}  // namespace
