// The table editor's export: the composed text byte for byte with its styles, the cells as the
// list shows them, the three Save commands under one suggested name, a cancelled and a failed
// save; and a spreadsheet export read back by LibreOffice Calc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "controls/custom/wsavedetailsdata.h"
#include "editorfixture.h"
#include "support/libreoffice.h"

using tablestest::Image;
using tablestest::Records;
namespace fs = std::filesystem;

namespace {

class EditorExport : public tablestest::EditorTest {
protected:
  ~EditorExport() override { Buffer().SetText(""); }

  // Opens the editor on the one table name of the records.
  WVariableInterestEditTable& Open(const std::string& name, const Records& records) {
    editor.reset();
    Put(name, Image(records));
    MTables::CurrentEditTableName() = name;
    editor = std::make_unique<WVariableInterestEditTable>();
    editor->Show();
    return *editor;
  }
  static StyledTextArea& Buffer() { return WSaveDetailsData::Instance().OutField; }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path Saved(const std::string& name) { return fakes.folders.Documents() / name; }

  std::unique_ptr<WVariableInterestEditTable> editor;
};

// One period of 100 days at 1 %, from day 1000 (27 September 1906).
const Records kOne{{0, 0.0}, {1000, 1.0}, {1100, 0.0}};
const std::string kOneTitle = "Corvex Table: Solo";
const std::string kOneExport = kOneTitle + "\rPeriod\tFrom\t to \tActual days\tRate [%]\r" +
                               "1\t09/27/1906\t01/04/1907\t100\t1.0000\r";

}  // namespace

TEST_F(EditorExport, OnePeriodGivesTitleHeadingAndRowOne) {
  auto& w = Open("Solo", kOne);
  Buffer().SetText("left over from another export");
  w.SaveTableSetup();
  EXPECT_EQ(Buffer().Text(), kOneExport);
  // The title bold at 13 points, the rest plain at 10.
  const size_t title = kOneTitle.size();
  EXPECT_EQ(Buffer().Runs(), (std::vector<StyledTextArea::Run>{{0, title, true, 13},
                                                                {title, kOneExport.size() - title, false, 10}}));
}

TEST_F(EditorExport, CellsFollowTheDateOrderAndThePercentagePreferenceOfTheList) {
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  MGlobalsAndConstants::gPercentageRounding = 2;
  auto& w = Open("Three", {{0, 0.0}, {1000, 1.0}, {1100, 2.5}, {1200, 3.0}, {4000, 0.0}});
  w.SaveTableSetup();
  EXPECT_EQ(Buffer().Text(), "Corvex Table: Three\rPeriod\tFrom\t to \tActual days\tRate [%]\r"
                             "1\t27.09.1906\t04.01.1907\t100\t1.00\r"
                             "2\t05.01.1907\t14.04.1907\t100\t2.50\r"
                             "3\t15.04.1907\t13.12.1914\t2,800\t3.00\r");
  // Whatever the list shows: its cells as they stand.
  for (int r = 0; r < w.EditTableList.ListCount(); ++r) {
    std::string line = std::to_string(r + 1);
    for (int c = 0; c < 4; ++c) line += "\t" + w.EditTableList.Cell(r, c);
    EXPECT_NE(Buffer().Text().find("\r" + line + "\r"), std::string::npos) << line;
  }
}

TEST_F(EditorExport, SaveCommandsWriteTheKindsUnderOneSuggestedName) {
  Open("Solo", kOne);
  struct Case {
    const char* command;
    const char* suggested;
  } cases[] = {{"FileSaveResults", "Corvex Table.txt"},
               {"FileSaveAsExcelDocument", "Corvex Table.xls"},
               {"FileSaveAsWordDocument", "Corvex Table.doc"}};
  for (const Case& c : cases) {
    const fs::path file = Saved(std::string("saved ") + c.command);
    fakes.fileDialogs.answers = {file};
    fakes.fileDialogs.asked.clear();
    ASSERT_TRUE(Enabled(c.command)) << c.command;
    Choose(c.command);
    ASSERT_EQ(fakes.fileDialogs.asked.size(), 1u) << c.command;
    EXPECT_EQ(fakes.fileDialogs.asked[0].proposedName, c.suggested);
    EXPECT_EQ(fakes.fileDialogs.asked[0].prompt,
              "Please enter the name and choose the location for the current Table file.");
    EXPECT_EQ(Read(file), kOneExport) << c.command;
    EXPECT_EQ(Buffer().Text(), "") << "a completed save empties the buffer";
  }
  // Another table: the same suggested name, only the title changes; a second export of it
  // gives the same file.
  auto& w = Open("Other table", kOne);
  for (const char* name : {"first.xls", "second.xls"}) {
    fakes.fileDialogs.answers = {Saved(name)};
    fakes.fileDialogs.asked.clear();
    w.SaveTable(1);
    EXPECT_EQ(fakes.fileDialogs.asked.at(0).proposedName, "Corvex Table.xls");
  }
  EXPECT_EQ(Read(Saved("first.xls")).substr(0, 27), "Corvex Table: Other table\rP");
  EXPECT_EQ(Read(Saved("first.xls")), Read(Saved("second.xls")));
  EXPECT_TRUE(Alerts().empty());
}

TEST_F(EditorExport, ACancelledSaveWritesNothingAndLeavesNoTraceInTheNext) {
  auto& w = Open("Solo", kOne);
  w.SaveTable(0);  // no answer queued: cancelled
  EXPECT_EQ(Buffer().Text(), kOneExport) << "composed before the dialog";
  EXPECT_FALSE(fs::exists(Saved("Corvex Table.txt")));
  const fs::path file = Saved("after.txt");
  fakes.fileDialogs.answers = {file};
  w.SaveTable(0);
  EXPECT_EQ(Read(file), kOneExport);
  EXPECT_TRUE(Alerts().empty());
}

TEST_F(EditorExport, AFailedWriteShowsTheAlertWithTheFileName) {
  auto& w = Open("Solo", kOne);
  // A folder that is a regular file cannot hold the new file, for every user.
  const fs::path notAFolder = Saved("plain file");
  std::ofstream(notAFolder) << "x";
  fakes.fileDialogs.answers = {notAFolder / "Rates.xls"};
  w.SaveTable(1);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const std::string said = fakes.alerts.shown[0].message + " " + fakes.alerts.shown[0].explanation;
  EXPECT_NE(said.find("\"Rates.xls\""), std::string::npos) << said;
  EXPECT_EQ(Buffer().Text(), "") << "the buffer is emptied after a failed save too";
  EXPECT_EQ(Read(notAFolder), "x");
}

TEST_F(EditorExport, ASavedSpreadsheetHoldsOneRowPerLineAndFiveCellsPerPeriod) {
  Records records{{0, 0.0}};
  for (int k = 0; k < 200; ++k) records.emplace_back(1000 + 30 * k, 0.5 + 0.25 * k);
  records.emplace_back(1000 + 30 * 200, 0.0);
  auto& w = Open("Long", records);
  const platform::ListBox& list = w.EditTableList;
  ASSERT_EQ(list.ListCount(), 200);
  const fs::path file = Saved("Corvex Table.xls");
  fakes.fileDialogs.answers = {file};
  w.SaveTable(1);
  ASSERT_TRUE(fs::exists(file));

  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(libreoffice::SpreadsheetRows(file, rows));
  ASSERT_EQ(rows.size(), 202u);
  // Calc fills the title row out to the sheet's last used column.
  EXPECT_EQ(rows[0].at(0), "Corvex Table: Long");
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Period", "From", " to ", "Actual days", "Rate [%]"}));
  for (int r = 0; r < list.ListCount(); ++r) {
    std::vector<std::string> cells{std::to_string(r + 1)};
    for (int c = 0; c < 4; ++c) cells.push_back(list.Cell(r, c));
    EXPECT_EQ(rows[2 + static_cast<size_t>(r)], cells) << "period row " << r + 1;
  }
}
