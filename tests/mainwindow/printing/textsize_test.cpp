// The printout's body size from the details table: 9, or 8 for a cell of more than 17
// characters (counted as characters, not bytes); the year fraction always 9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/printing/printingsteps.h"
#include "mainwindow/printing/textsize.h"

namespace {
// Puts a details table into the window and checks the size that SetPrintDetailsSize returns for
// it. Fill opens the window with the printing steps bound, sets the calculation, the shown flag
// and the column count, then adds the rows, so a case is complete before the size is asked for.
// The first test walks a table of cases around the limit; the second checks that asking for the
// size leaves table, selection and values as they were.
struct PrintTextSize : ::testing::Test, MainWindowFixture {
  WMain& Fill(bool shown, int columns, const std::vector<std::vector<std::string>>& rows,
              std::int32_t id = Calc::Amortization) {
    WMain& w = Open([](WMainSteps& s) { BindPrintingSteps(s); });
    w.values->Calculation = id;
    w.values->DetailShown = shown;
    w.DetailField.SetColumnCount(columns);
    for (const auto& row : rows) w.DetailField.AddRow(row);
    return w;
  }
};

// The two sides of the limit: 17 characters is the longest cell that still prints at 9, 18 the
// shortest that gives 8.
const std::string k17(17, 'x'), k18(18, 'x');
// 17 characters of 33 bytes: accented letters and euro signs.
const std::string k17Wide =
    "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
    "12345678.";
}  // namespace

TEST_F(PrintTextSize, FromTheLongestCell) {
  // Guards the test data. Five letters of two bytes, three signs of three and nine plain
  // characters make 17 characters in 28 bytes, so a limit counted in bytes would wrongly give 8 in
  // the last case.
  ASSERT_EQ(platform::utf8::Length(k17Wide), 17);
  ASSERT_GT(k17Wide.size(), 17u);
  const struct {
    const char* what;
    bool shown;
    int columns;
    std::vector<std::vector<std::string>> rows;
    std::int32_t id;
    std::int32_t size;
  } cases[] = {
      {"hidden", false, 3, {{"a", k18, "c"}}, Calc::Amortization, 9},
      {"shown and empty", true, 3, {}, Calc::Amortization, 9},
      // The list box keeps at least one column: rows without cells stand for a list without.
      {"rows without cells", true, 0, {{}, {}}, Calc::Amortization, 9},
      {"17 characters", true, 3, {{"1", k17, "3"}}, Calc::Amortization, 9},
      {"18 characters, first row and column", true, 3, {{k18, "b", "c"}, {"d", "e", "f"}}, Calc::Amortization, 8},
      {"18 characters, last row and column", true, 3, {{"a", "b", "c"}, {"d", "e", k18}}, Calc::Amortization, 8},
      {"18 characters, year fraction", true, 2, {{"a", k18}}, Calc::YearFraction, 9},
      {"17 characters of more bytes", true, 2, {{k17Wide, "b"}}, Calc::Amortization, 9},
  };
  for (const auto& c : cases) {
    WMain& w = Fill(c.shown, c.columns, c.rows, c.id);
    EXPECT_EQ(SetPrintDetailsSize(w), c.size) << c.what;
  }
}

TEST_F(PrintTextSize, ChangesNeitherTheTableNorItsSelection) {
  WMain& w = Fill(true, 2, {{"a", k18}, {"b", "c"}, {"d", "e"}});
  w.DetailField.SetSelected(1, true);
  // The long cell is in row 0 while row 1 is selected, so the answer 8 must come from a row that
  // is not selected.
  EXPECT_EQ(SetPrintDetailsSize(w), 8);
  EXPECT_EQ(w.DetailField.ListIndex(), 1);
  EXPECT_TRUE(w.DetailField.Selected(1));
  EXPECT_FALSE(w.DetailField.Selected(0));
  EXPECT_EQ(w.DetailField.Cell(0, 1), k18);
  EXPECT_EQ(w.DetailField.ListCount(), 3);
  EXPECT_TRUE(w.values->DetailShown);
  EXPECT_EQ(w.values->Calculation, Calc::Amortization);
}
