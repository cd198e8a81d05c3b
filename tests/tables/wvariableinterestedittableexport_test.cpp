// The table editor's export: the composed text byte for byte with its styles, the cells as the
// list shows them, the three Save commands under one suggested name, a cancelled and a failed
// save; and a workbook export read back from its package's XML.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editorfixture.h"
#include "support/workbook.h"

using tablestest::Image;
using tablestest::Records;
namespace fs = std::filesystem;

namespace {

class EditorExport : public tablestest::EditorTest {
protected:
  // Opens the editor on the one table name of the records.
  WVariableInterestEditTable& Open(const std::string& name, const Records& records) {
    editor.reset();
    Put(name, Image(records));
    MTables::CurrentEditTableName(tables) = name;
    editor = std::make_unique<WVariableInterestEditTable>(tables, output, prefs);
    editor->Show();
    return *editor;
  }
  // The editor's export text.
  ExportText& Buffer() { return editor->ExportBuffer; }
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
const std::string kOneExport =
    kOneTitle + "\nPeriod\tFrom\t to \tActual days\tRate [%]\n" + "1\t09/27/1906\t01/04/1907\t100\t1.0000\n";

}  // namespace

TEST_F(EditorExport, OnePeriodGivesTitleHeadingAndRowOne) {
  auto& w = Open("Solo", kOne);
  Buffer().SetText("left over from another export");
  w.SaveTableSetup();
  EXPECT_EQ(Buffer().Text(), kOneExport);
  // The title bold at 13 points, the rest plain at 10.
  const size_t title = kOneTitle.size();
  EXPECT_EQ(Buffer().Runs(),
            (std::vector<ExportText::Run>{{0, title, true, 13}, {title, kOneExport.size() - title, false, 10}}));
}

TEST_F(EditorExport, CellsFollowTheDateOrderAndThePercentagePreferenceOfTheList) {
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  MGlobalsAndConstants::gPercentageRounding = 2;
  auto& w = Open("Three", {{0, 0.0}, {1000, 1.0}, {1100, 2.5}, {1200, 3.0}, {4000, 0.0}});
  w.SaveTableSetup();
  EXPECT_EQ(Buffer().Text(),
            "Corvex Table: Three\nPeriod\tFrom\t to \tActual days\tRate [%]\n"
            "1\t27.09.1906\t04.01.1907\t100\t1.00\n"
            "2\t05.01.1907\t14.04.1907\t100\t2.50\n"
            "3\t15.04.1907\t13.12.1914\t2,800\t3.00\n");
  // Whatever the list shows: its cells as they stand.
  for (int r = 0; r < w.EditTableList.ListCount(); ++r) {
    std::string line = std::to_string(r + 1);
    for (int c = 0; c < 4; ++c) line += "\t" + w.EditTableList.Cell(r, c);
    EXPECT_NE(Buffer().Text().find("\n" + line + "\n"), std::string::npos) << line;
  }
}

TEST_F(EditorExport, SaveCommandsWriteTheKindsUnderOneSuggestedName) {
  Open("Solo", kOne);
  struct Case {
    const char* command;
    const char* suggested;
    // How the file begins: the text itself, a zip package, an RTF document.
    std::string start;
  } cases[] = {{"FileSaveResults", "Corvex Table.txt", kOneExport},
               {"FileSaveAsExcelDocument", "Corvex Table.xlsx", std::string("PK\x03\x04", 4)},
               {"FileSaveAsWordDocument", "Corvex Table.rtf", "{\\rtf1"}};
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
    EXPECT_TRUE(fakes.fileDialogs.asked[0].title.starts_with("Save ")) << fakes.fileDialogs.asked[0].title;
    EXPECT_LT(fakes.fileDialogs.asked[0].title.size(), 25u) << "a short title: " << fakes.fileDialogs.asked[0].title;
    EXPECT_EQ(Read(file).substr(0, c.start.size()), c.start) << c.command;
    EXPECT_EQ(Buffer().Text(), "") << "a completed save empties the buffer";
  }
  // Another table: the same suggested name, only the title changes; a second export of it
  // gives the same file.
  auto& w = Open("Other table", kOne);
  for (const char* name : {"first.rtf", "second.rtf"}) {
    fakes.fileDialogs.answers = {Saved(name)};
    fakes.fileDialogs.asked.clear();
    w.SaveTable(2);
    EXPECT_EQ(fakes.fileDialogs.asked.at(0).proposedName, "Corvex Table.rtf");
  }
  EXPECT_NE(Read(Saved("first.rtf")).find(" Corvex Table: Other table\\par"), std::string::npos)
      << Read(Saved("first.rtf"));
  EXPECT_EQ(Read(Saved("first.rtf")), Read(Saved("second.rtf")));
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
  fakes.fileDialogs.answers = {notAFolder / "Rates.xlsx"};
  w.SaveTable(1);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const std::string said = fakes.alerts.shown[0].message + " " + fakes.alerts.shown[0].explanation;
  EXPECT_NE(said.find("\"Rates.xlsx\""), std::string::npos) << said;
  EXPECT_EQ(Buffer().Text(), "") << "the buffer is emptied after a failed save too";
  EXPECT_EQ(Read(notAFolder), "x");
}

// A long table as a workbook: the title, the headings in bold, then per period its number, its
// first and last day as dates, its days and its rate as numbers, each in its own column.
TEST_F(EditorExport, ASavedWorkbookHoldsOneRowPerPeriodWithDatesAndNumbers) {
  Records records{{0, 0.0}};
  for (int k = 0; k < 200; ++k) records.emplace_back(1000 + 30 * k, 0.5 + 0.25 * k);
  records.emplace_back(1000 + 30 * 200, 0.0);
  auto& w = Open("Long", records);
  const platform::ListBox& list = w.EditTableList;
  ASSERT_EQ(list.ListCount(), 200);
  const fs::path file = Saved("Corvex Table.xlsx");
  fakes.fileDialogs.answers = {file};
  w.SaveTable(1);
  workbook::Sheet sheet;
  std::string error;
  ASSERT_TRUE(workbook::Read(file, sheet, error)) << error;
  ASSERT_EQ(sheet.rows, 202);
  EXPECT_EQ(sheet.At("A1")->text, "Corvex Table: Long");
  const char* headings[] = {"Period", "From", " to ", "Actual days", "Rate [%]"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(sheet.At(workbook::Reference(c, 2))->text, headings[c]);
    EXPECT_TRUE(sheet.At(workbook::Reference(c, 2))->bold) << headings[c];
  }
  // Day 0 of the program is 1 January 1904, day 1462 of the spreadsheets.
  constexpr int kSpreadsheetDay = 1462;
  for (int r = 0; r < list.ListCount(); ++r) {
    const int row = 3 + r;
    const double first = 1000 + 30 * r, last = first + 29;
    const std::vector<std::pair<double, std::string>> expected{
        {r + 1, "0"},
        {first + kSpreadsheetDay, "mm\\/dd\\/yyyy"},
        {last + kSpreadsheetDay, "mm\\/dd\\/yyyy"},
        {30, "0"},
        {0.5 + 0.25 * r, "0.0000"},
    };
    for (int c = 0; c < 5; ++c) {
      const std::string reference = workbook::Reference(c, row);
      const workbook::Cell* cell = sheet.At(reference);
      ASSERT_NE(cell, nullptr) << reference;
      EXPECT_EQ(cell->kind, workbook::Cell::Number) << reference << " holds \"" << cell->text << "\"";
      EXPECT_DOUBLE_EQ(cell->number, expected[c].first) << reference;
      EXPECT_EQ(cell->format, expected[c].second) << reference;
    }
  }
}
