// A shipped life table saved as a spreadsheet and read back by LibreOffice Calc: the text lines
// first, then one row per age with its seven cells.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/libreoffice.h"
#include "testpaths.h"
#include "wlifetablefixture.h"

namespace fs = std::filesystem;

TEST_F(WLifeTableTest, ASavedSpreadsheetHoldsOneRowPerAgeWithSevenCells) {
  fs::copy_file(fs::path(CORVEX_RESOURCES_DIR) / "LifeTables" / "NCHS US 2010 F", folder.Folder() / "NCHS US 2010 F");
  MLifeTables::LifeTables = std::make_unique<OTLifeTablesDictionary>();
  WLifeTable& w = Open();
  const platform::ListBox& list = w.ListLifeTable;
  ASSERT_GT(list.ListCount(), 100);
  const fs::path file = fakes.folders.root / "Corvex Life Table.xls";
  fakes.fileDialogs.answers = {file};
  w.SaveTable(1);
  ASSERT_TRUE(fs::exists(file));

  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(libreoffice::SpreadsheetRows(file, rows));
  // Title, empty line, source, description, empty line and headings before the ages.
  constexpr size_t kHead = 6;
  ASSERT_EQ(rows.size(), kHead + static_cast<size_t>(list.ListCount()));
  EXPECT_EQ(rows[0].at(0), "Corvex Life Table: United States 2010 F");
  EXPECT_EQ(rows[2].at(0).rfind("Source: ", 0), 0u) << rows[2].at(0);
  EXPECT_EQ(rows[5], (Strings{"Age", "lx", "dx", "qx", "Lx", "Tx", "ex"}));
  for (int r = 0; r < list.ListCount(); ++r) {
    Strings cells;
    for (int c = 0; c < 7; ++c) cells.push_back(list.Cell(r, c));
    EXPECT_EQ(rows[kHead + static_cast<size_t>(r)], cells) << "age row " << r;
  }
}
