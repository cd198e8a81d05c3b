// The three saved files as a spreadsheet and a word processor read them: the ".xls" file through
// Calc's CSV filter gives one row per line and one cell per TAB field, the ".doc" and ".txt"
// files give the composed text in Writer.
#include <gtest/gtest.h>

#include <filesystem>

#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportfixture.h"
#include "support/libreoffice.h"

namespace fs = std::filesystem;

namespace {
struct SavedFilesInLibreOffice : ::testing::Test, ExportFixture {
  SavedFilesInLibreOffice() {
    fs::create_directories(folder);
    Calculation(Calc::Amortization, "Amortization");
    Result(0, "Payment", "1,000.00 \xE2\x82\xAC");
    Result(1, "Total interest", "776.00 \xE2\x82\xAC");
    Schedule({"Date", "Payment", "Interest", "Balance"},
             {{"1/1/10", "1,000.00", "400.00", "9,400.00"}, {"1/1/11", "1,000.00", "376.00", ""}},
             {{"1", "1/1/10"}, {"2", "1/1/11"}});
    w().cv->CanShowPeriodsDates = true;
  }
  // Saves with the kind through the fake dialog; the composed text is what the file holds.
  std::string Save(int kind, const fs::path& file) {
    w().SaveDetailsSetup();
    const std::string composed = buffer.Text();
    fakes.fileDialogs.answers = {file};
    w().SaveDetails(kind);
    EXPECT_TRUE(fs::exists(file)) << file;
    return composed;
  }
  fs::path folder = fakes.folders.root / "Documents";
};
}  // namespace

TEST_F(SavedFilesInLibreOffice, TheSpreadsheetHasOneRowPerLineAndOneCellPerField) {
  const std::string composed = Save(1, folder / "Corvex Results.xls");
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(libreoffice::SpreadsheetRows(folder / "Corvex Results.xls", rows));
  ASSERT_FALSE(rows.empty());
  const auto expected = libreoffice::Cells(composed, rows[0].size());
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(rows.size(), libreoffice::Lines(composed).size());
  EXPECT_EQ(rows[rows.size() - 3], (std::vector<std::string>{"Year", "Date", "Payment", "Interest", "Balance"}));
  EXPECT_EQ(rows.back(), (std::vector<std::string>{"2", "1/1/11", "1,000.00", "376.00", ""}));
}

TEST_F(SavedFilesInLibreOffice, WriterReadsTheComposedText) {
  const std::string composed = Save(2, folder / "export.doc");
  Save(0, folder / "plain.txt");
  for (const char* name : {"export.doc", "plain.txt"}) {
    std::string text;
    ASSERT_TRUE(libreoffice::WriterText(folder / name, text)) << name;
    EXPECT_EQ(libreoffice::Lines(text), libreoffice::Lines(composed)) << name;
  }
}
