// The rate table that the compound interest between dates reads, renamed and deleted in the
// table editor while the calculation is filled in: a rename carries the calculation along to
// the new name, with the same rates and results; deleting the table says first that a
// calculation uses it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dates/daynumbers.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/wholewindow.h"
#include "tables/tableimage.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinteresteditfilename.h"
#include "tables/wvariableinterestedittable.h"
#include "texts/locmessage.h"

namespace {

constexpr std::int32_t kFixed = 0;
constexpr std::int32_t kVariable = 1;

struct RateTablesInUse : ::testing::Test, WholeWindow {
  RateTablesInUse() {
    MTables::SetTablesFolderLocationCode(rateTables, 0);
    MTables::CurrentEditTableName(rateTables).clear();
    std::filesystem::create_directories(Folder());
    const std::int32_t start = MDates::DaynumberFromDayMonthYear(1, 1, 2000);
    const std::int32_t end = MDates::DaynumberFromDayMonthYear(1, 1, 2030);
    // "Default Table" at 10 %, "Prime" at 4 % over the same span.
    Put("Default Table", tablestest::Image({{0, 0.0}, {start, 10.0}, {end, 0.0}}));
    Put("Prime", tablestest::Image({{0, 0.0}, {start, 4.0}, {end, 0.0}}));
  }
  ~RateTablesInUse() override {
    editor.reset();
    MTables::CurrentEditTableName(rateTables).clear();
  }

  std::filesystem::path Folder() { return fakes.folders.Documents() / "Corvex Tables"; }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(Folder() / name, std::ios::binary | std::ios::trunc) << bytes;
  }

  // 10,000.00 from 1 January 2010 to 1 January 2012, compounded yearly, at the table's rates
  // with no margin.
  void InterestOn(const std::string& table) {
    Choose(Calc::CompoundInterestDates);
    Pick(w().PopupFixedVariableInterest, kVariable);
    for (int row = 0; row < w().PopupMainTable.ListCount(); ++row)
      if (w().PopupMainTable.List(row) == table) w().PopupMainTable.SetListIndex(row);
    ASSERT_EQ(w().PopupMainTable.Text(), table);
    Pick(w().PopupPeriods(0), 1);
    Type(0, "0");
    TypeDate(0, "1/1/2010");
    TypeDate(1, "1/1/2012");
    Type(4, "10,000.00");
  }

  // The editor on `current`, its table-name dialog opened by the File menu's command in `mode`
  // (3 rename, 4 delete).
  WVariableInterestEditFilename& NameDialog(int mode, const std::string& current) {
    MTables::CurrentEditTableName(rateTables) = current;
    if (!editor)
      editor = std::make_unique<WVariableInterestEditTable>(rateTables, application.output, application.prefs);
    editor->Show();
    if (mode == 3)
      editor->Editing().TableRename();
    else
      editor->Editing().TableDelete();
    EXPECT_NE(editor->TableNameDialog(), nullptr);
    return *editor->TableNameDialog();
  }
  void Rename(const std::string& from, const std::string& to) {
    WVariableInterestEditFilename& d = NameDialog(3, from);
    d.FilenameField.SetFocus();
    for (char c : to) d.FilenameField.TypeKey(std::string(1, c));
    ASSERT_TRUE(d.OKButton.Enabled());
    d.OKButton.Push();
  }
  // The user comes back to the main window.
  void BackToTheWindow() {
    editor->Close();
    editor.reset();
    w().Show();
    Settle();
  }

  std::unique_ptr<WVariableInterestEditTable> editor;
};

}  // namespace

TEST_F(RateTablesInUse, ARenameCarriesTheCalculationAlongWithItsResults) {
  InterestOn("Prime");
  const auto results = Results();
  ASSERT_EQ(results[0].substr(0, 9), "10,816.00") << "two years at 4 %";

  Rename("Prime", "Prime Rate");
  ASSERT_TRUE(std::filesystem::exists(Folder() / "Prime Rate"));
  ASSERT_FALSE(std::filesystem::exists(Folder() / "Prime"));
  BackToTheWindow();

  EXPECT_EQ(w().values->MainWindowInterestTablename, "Prime Rate");
  EXPECT_EQ(w().PopupMainTable.Text(), "Prime Rate");
  EXPECT_EQ(Results(), results) << "the same table under its new name";
  EXPECT_TRUE(fakes.alerts.shown.empty());

  // Away and back: the calculation still reads the renamed table.
  Choose(Calc::Amortization);
  Choose(Calc::CompoundInterestDates);
  EXPECT_EQ(w().PopupMainTable.Text(), "Prime Rate");
  EXPECT_EQ(Results(), results);
}

// Another table's rename leaves the calculation's table alone; with fixed interest chosen the
// name still follows its table, ready for a variable rate.
TEST_F(RateTablesInUse, ARenameOfAnotherTableOrUnderFixedInterestKeepsTheChoice) {
  InterestOn("Prime");
  Rename("Default Table", "Ten");
  BackToTheWindow();
  EXPECT_EQ(w().values->MainWindowInterestTablename, "Prime");
  EXPECT_EQ(w().PopupMainTable.Text(), "Prime");

  Pick(w().PopupFixedVariableInterest, kFixed);
  Rename("Prime", "Four");
  BackToTheWindow();
  EXPECT_EQ(w().values->MainWindowInterestTablename, "Four");
  Pick(w().PopupFixedVariableInterest, kVariable);
  EXPECT_EQ(w().PopupMainTable.Text(), "Four");
}

TEST_F(RateTablesInUse, DeletingTheTableInUseSaysSoFirst) {
  InterestOn("Prime");
  const std::string question =
      "The table \"Prime\" is used by a calculation, which will use another table.\r"
      "Are you sure you want to delete the table \"Prime\"?";
  WVariableInterestEditFilename& d = NameDialog(4, "Default Table");
  for (int row = 0; row < d.FilenameList.ListCount(); ++row)
    if (d.FilenameList.Cell(row, 0) == "Prime") d.FilenameList.SetListIndex(row);
  fakes.alerts.answers = {2};
  d.OKButton.Push();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, question);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Prime")) << "cancelled";

  // Confirmed: the table goes.
  for (int row = 0; row < d.FilenameList.ListCount(); ++row)
    if (d.FilenameList.Cell(row, 0) == "Prime") d.FilenameList.SetListIndex(row);
  fakes.alerts.answers = {1};
  d.OKButton.Push();
  EXPECT_EQ(fakes.alerts.shown.at(1).explanation, question);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "Prime"));
}

// A table no calculation reads is deleted with the plain question: another table, or the
// calculation's own table while it computes with a fixed rate.
TEST_F(RateTablesInUse, DeletingATableNoCalculationReadsAsksThePlainQuestion) {
  InterestOn("Prime");
  Pick(w().PopupFixedVariableInterest, kFixed);
  for (const char* table : {"Default Table", "Prime"}) {
    WVariableInterestEditFilename& d = NameDialog(4, "Default Table");
    for (int row = 0; row < d.FilenameList.ListCount(); ++row)
      if (d.FilenameList.Cell(row, 0) == table) d.FilenameList.SetListIndex(row);
    fakes.alerts.answers = {2};
    fakes.alerts.shown.clear();
    d.OKButton.Push();
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << table;
    EXPECT_EQ(fakes.alerts.shown[0].explanation,
              "Are you sure you want to delete the table \"" + std::string(table) + "\"?");
    d.Close();
  }
}

// File > Variable Interest Tables (Ctrl+T) from a calculation with a variable rate opens the
// editor on the table that calculation uses, not on the table the editor showed last; from a
// calculation without a table the editor keeps its own.
TEST_F(RateTablesInUse, TheTablesCommandOpensTheEditorOnTheTableInUse) {
  platform::MenuItem command("FileVariableInterestTables");
  InterestOn("Prime");
  MTables::CurrentEditTableName(rateTables) = "Default Table";
  EXPECT_FALSE(w().HandleMenu(command)) << "the application shows the editor";
  EXPECT_EQ(MTables::CurrentEditTableName(rateTables), "Prime");
  editor = std::make_unique<WVariableInterestEditTable>(rateTables, application.output, application.prefs);
  editor->Show();
  EXPECT_EQ(editor->EditTableMenu.Text(), "Prime");

  Pick(w().PopupFixedVariableInterest, kFixed);
  MTables::CurrentEditTableName(rateTables) = "Default Table";
  w().HandleMenu(command);
  EXPECT_EQ(MTables::CurrentEditTableName(rateTables), "Default Table") << "a fixed rate uses no table";
}

// A table whose name holds a right-to-left override: the table pop-up, the editor's pop-up, the
// table-name dialog and the question before deleting it show its characters in the order they
// are stored, the override as a mark ("[U+202E]gnp.exe", not "exe.png"); choosing, opening,
// renaming and deleting it still find the file by its name.
TEST_F(RateTablesInUse, ANameWithADirectionControlReadsAsStoredAndStillFindsItsFile) {
  const std::string stored = "\u202Egnp.exe";
  const std::string shown = "[U+202E]gnp.exe";
  const std::int32_t start = MDates::DaynumberFromDayMonthYear(1, 1, 2000);
  const std::int32_t end = MDates::DaynumberFromDayMonthYear(1, 1, 2030);
  Put(stored, tablestest::Image({{0, 0.0}, {start, 6.0}, {end, 0.0}}));
  // Its row in the calculation's pop-up, chosen by what it shows.
  InterestOn(shown);
  EXPECT_EQ(w().values->MainWindowInterestTablename, stored);
  ASSERT_EQ(Results()[0].substr(0, 9), "11,236.00") << "two years at the table's 6 %";

  // File > Variable Interest Tables opens the editor on it.
  platform::MenuItem command("FileVariableInterestTables");
  w().HandleMenu(command);
  EXPECT_EQ(MTables::CurrentEditTableName(rateTables), stored);
  editor = std::make_unique<WVariableInterestEditTable>(rateTables, application.output, application.prefs);
  editor->Show();
  EXPECT_EQ(editor->EditTableMenu.Text(), shown);
  EXPECT_EQ(editor->EditTableList.ListCount(), 1) << "its one period read";
  EXPECT_EQ(MTables::CurrentEditTableName(rateTables), stored);

  // The rename dialog names it as shown and lists it so.
  WVariableInterestEditFilename& rename = NameDialog(3, stored);
  EXPECT_EQ(rename.CurrentName.Text(), shown);
  std::vector<std::string> rows;
  for (int row = 0; row < rename.FilenameList.ListCount(); ++row) rows.push_back(rename.FilenameList.Cell(row, 0));
  EXPECT_EQ(rows, (std::vector<std::string>{"Default Table", "Prime", shown}));
  rename.Close();

  // Deleted from its row: the question names it as shown, and the file goes.
  WVariableInterestEditFilename& d = NameDialog(4, "Default Table");
  for (int row = 0; row < d.FilenameList.ListCount(); ++row)
    if (d.FilenameList.Cell(row, 0) == shown) d.FilenameList.SetListIndex(row);
  fakes.alerts.answers = {1};
  fakes.alerts.shown.clear();
  d.OKButton.Push();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "The table \"" + shown +
                                                   "\" is used by a calculation, which will use another table.\r" +
                                                   "Are you sure you want to delete the table \"" + shown + "\"?");
  EXPECT_FALSE(std::filesystem::exists(Folder() / stored));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Prime"));
}

// Renamed through the dialog, the table moves to the typed name and the calculation follows it.
TEST_F(RateTablesInUse, ATableNamedWithADirectionControlIsRenamedByItsName) {
  const std::string stored = "\u202Egnp.exe";
  Put(stored, tablestest::Image({{0, 0.0},
                                 {MDates::DaynumberFromDayMonthYear(1, 1, 2000), 6.0},
                                 {MDates::DaynumberFromDayMonthYear(1, 1, 2030), 0.0}}));
  InterestOn("[U+202E]gnp.exe");
  const auto results = Results();
  Rename(stored, "Six");
  EXPECT_FALSE(std::filesystem::exists(Folder() / stored));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Six"));
  BackToTheWindow();
  EXPECT_EQ(w().values->MainWindowInterestTablename, "Six");
  EXPECT_EQ(w().PopupMainTable.Text(), "Six");
  EXPECT_EQ(Results(), results);
}
