// The life-table viewer's export: the composed text, byte for byte, the save dialog's suggested
// name, the three Save commands, a cancelled and a failed save, and a shipped table saved as a
// workbook and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/workbook.h"
#include "testpaths.h"
#include "wlifetablefixture.h"

namespace fs = std::filesystem;

namespace {

class WLifeTableExportTest : public WLifeTableTest {
protected:
  WLifeTable& OpenOn(int rows, const std::string& source = "Source S", const std::string& description = "Desc D") {
    folder.Write("NCHS US 2010 F", TableFile(rows, source, description));
    lifeTables.Rebuild();
    return Open();
  }
  // The open window's export text.
  static ExportText& Buffer() { return WLifeTable::OpenWindow()->ExportBuffer; }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path Documents() const {
    fs::create_directories(fakes.folders.root / "Documents");
    return fakes.folders.root / "Documents";
  }
};

const std::string kTwoRows =
    "Corvex Life Table: United States 2010 F\n"
    "\n"
    "Source: Source S\n"
    "Description: Desc D\n"
    "\n"
    "Age\tlx\tdx\tqx\tLx\tTx\tex\n"
    "0\t100,000\t500\t0.005\t99,500\t7,000,000\t75.25\n"
    "+1\t99,500\t597\t0.006\t99,500\t7,000,000\t75.25\n";

}  // namespace

TEST_F(WLifeTableExportTest, ComposesTitleTableLinesHeadingsAndRows) {
  WLifeTable& w = OpenOn(2);
  Buffer().SetText("left over from another export");
  w.SaveTableSetup();
  EXPECT_EQ(Buffer().Text(), kTwoRows);
  // The title bold at 13 points, the rest plain at 10.
  const size_t title = std::string("Corvex Life Table: United States 2010 F").size();
  EXPECT_EQ(Buffer().Runs(),
            (std::vector<ExportText::Run>{{0, title, true, 13}, {title, kTwoRows.size() - title, false, 10}}));
}

TEST_F(WLifeTableExportTest, AnEmptySourceOrDescriptionKeepsItsCaptionAndBlank) {
  struct Case {
    std::string source, description, lines;
  } cases[] = {
      {"", "Desc D", "Source: \nDescription: Desc D\n"},
      {"Source S", "", "Source: Source S\nDescription: \n"},
      {"", "", "Source: \nDescription: \n"},
  };
  for (const Case& c : cases) {
    WLifeTable::ResetForTests();
    WLifeTable& w = OpenOn(1, c.source, c.description);
    w.SaveTableSetup();
    const std::string start = "Corvex Life Table: United States 2010 F\n\n" + c.lines + "\nAge\t";
    EXPECT_EQ(Buffer().Text().substr(0, start.size()), start)
        << "source '" << c.source << "', description '" << c.description << "'";
  }
}

TEST_F(WLifeTableExportTest, SaveCommandsWriteTheKindsUnderOneSuggestedName) {
  Tables({"NCHS US 2010 F", "HMD IT 2009 M"}, 2);
  Open();
  struct Case {
    const char* command;
    const char* suggested;
    // How the file begins: the text itself, a zip package, an RTF document.
    std::string start;
  } cases[] = {{"FileSaveResults", "Corvex Life Table.txt", kTwoRows},
               {"FileSaveAsExcelDocument", "Corvex Life Table.xlsx", std::string("PK\x03\x04", 4)},
               {"FileSaveAsWordDocument", "Corvex Life Table.rtf", "{\\rtf1"}};
  for (const Case& c : cases) {
    const fs::path file = Documents() / (std::string("saved ") + c.command);
    fakes.fileDialogs.answers = {file};
    fakes.fileDialogs.asked.clear();
    ASSERT_TRUE(Enabled(c.command)) << c.command;
    router.Choose(c.command);
    ASSERT_EQ(fakes.fileDialogs.asked.size(), 1u) << c.command;
    EXPECT_EQ(fakes.fileDialogs.asked[0].proposedName, c.suggested);
    EXPECT_EQ(fakes.fileDialogs.asked[0].prompt,
              "Please enter the name and choose the location for the current Table file.");
    EXPECT_TRUE(fakes.fileDialogs.asked[0].title.starts_with("Save ")) << fakes.fileDialogs.asked[0].title;
    EXPECT_LT(fakes.fileDialogs.asked[0].title.size(), 25u) << "a short title: " << fakes.fileDialogs.asked[0].title;
    EXPECT_EQ(Read(file).substr(0, c.start.size()), c.start) << c.command;
    EXPECT_EQ(Buffer().Text(), "") << "a completed save empties the buffer";
  }
  // Another country and year: the same suggested name, only the title changes.
  WLifeTable& w = *WLifeTable::OpenWindow();
  w.SetCountryAndYearPopups("HMD IT 2009 M");
  const fs::path file = Documents() / "italy.txt";
  fakes.fileDialogs.answers = {file};
  fakes.fileDialogs.asked.clear();
  w.SaveTable(0);
  EXPECT_EQ(fakes.fileDialogs.asked.at(0).proposedName, "Corvex Life Table.txt");
  EXPECT_EQ(Read(file).substr(0, 35), "Corvex Life Table: Italy 2009 M\n\nSo");
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(WLifeTableExportTest, ACancelledSaveWritesNothingAndLeavesNoTraceInTheNext) {
  WLifeTable& w = OpenOn(2);
  w.SaveTable(0);  // no answer queued: cancelled
  EXPECT_EQ(Buffer().Text(), kTwoRows) << "composed before the dialog, kept on cancel";
  EXPECT_FALSE(fs::exists(Documents() / "Corvex Life Table.txt"));
  const fs::path file = Documents() / "after.txt";
  fakes.fileDialogs.answers = {file};
  w.SaveTable(0);
  EXPECT_EQ(Read(file), kTwoRows);
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(WLifeTableExportTest, AFailedWriteShowsTheAlertWithTheFileName) {
  WLifeTable& w = OpenOn(2);
  // A folder that is a regular file cannot hold the new file, for every user.
  const fs::path notAFolder = Documents() / "plain file";
  std::ofstream(notAFolder) << "x";
  fakes.fileDialogs.answers = {notAFolder / "Life.xlsx"};
  w.SaveTable(1);
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  const std::string said = fakes.alerts.shown[0].message + " " + fakes.alerts.shown[0].explanation;
  EXPECT_NE(said.find("\"Life.xlsx\""), std::string::npos) << said;
  EXPECT_EQ(Buffer().Text(), "") << "the buffer is emptied after a failed save too";
  EXPECT_EQ(Read(notAFolder), "x");
}

// A shipped table as a workbook: the lines before the table in column A, then the headings in
// bold and one row per age, each figure a number in its own column with the format it shows.
TEST_F(WLifeTableExportTest, ASavedWorkbookHoldsOneRowPerAgeWithItsFiguresAsNumbers) {
  fs::copy_file(fs::path(CORVEX_RESOURCES_DIR) / "LifeTables" / "NCHS US 2010 F", folder.Folder() / "NCHS US 2010 F");
  lifeTables.Rebuild();
  WLifeTable& w = Open();
  const platform::ListBox& list = w.ListLifeTable;
  ASSERT_GT(list.ListCount(), 100);
  const fs::path file = Documents() / "Corvex Life Table.xlsx";
  fakes.fileDialogs.answers = {file};
  w.SaveTable(1);
  workbook::Sheet sheet;
  std::string error;
  ASSERT_TRUE(workbook::Read(file, sheet, error)) << error;
  // Title, empty line, source, description, empty line and headings before the ages.
  constexpr int kHead = 6;
  ASSERT_EQ(sheet.rows, kHead + list.ListCount());
  EXPECT_EQ(sheet.At("A1")->text, "Corvex Life Table: United States 2010 F");
  EXPECT_EQ(sheet.At("A3")->text.rfind("Source: ", 0), 0u) << sheet.At("A3")->text;
  const char* headings[] = {"Age", "lx", "dx", "qx", "Lx", "Tx", "ex"};
  for (int c = 0; c < 7; ++c) {
    const workbook::Cell* heading = sheet.At(workbook::Reference(c, kHead));
    ASSERT_NE(heading, nullptr) << c;
    EXPECT_EQ(heading->text, headings[c]);
    EXPECT_TRUE(heading->bold) << headings[c];
  }
  for (int r = 0; r < list.ListCount(); ++r) {
    for (int c = 1; c < 7; ++c) {
      const std::string reference = workbook::Reference(c, kHead + 1 + r);
      const workbook::Cell* cell = sheet.At(reference);
      ASSERT_NE(cell, nullptr) << reference;
      const std::string shown = list.Cell(r, c);
      ASSERT_EQ(cell->kind, workbook::Cell::Number) << reference << " shows " << shown;
      std::string plain;
      for (char ch : shown)
        if (ch != ',') plain += ch;
      EXPECT_DOUBLE_EQ(cell->number, std::stod(plain)) << reference << " shows " << shown;
      EXPECT_EQ(cell->format.find('#') != std::string::npos, shown.find(',') != std::string::npos)
          << reference << " shows " << shown << ", format " << cell->format;
    }
  }
  // The ages are numbers too; the last, open-ended one keeps its "+" in its format.
  const workbook::Cell* first = sheet.At(workbook::Reference(0, kHead + 1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kind, workbook::Cell::Number);
  EXPECT_EQ(first->format, "0");
  const int lastRow = kHead + list.ListCount();
  const workbook::Cell* last = sheet.At(workbook::Reference(0, lastRow));
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->kind, workbook::Cell::Number) << list.Cell(list.ListCount() - 1, 0) << " is text";
  EXPECT_EQ("+" + std::to_string(static_cast<int>(last->number)), list.Cell(list.ListCount() - 1, 0));
  EXPECT_EQ(last->format, "\"+\"0");
}
