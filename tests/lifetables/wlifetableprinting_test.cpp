// The life-table viewer's printout, drawn on a recording surface at 288 dots per inch (4 pixels
// a point) on a page of 8 by 10.5 inches: the header of the first and of later pages, the seven
// right-aligned columns, the page numbers and the Print command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/mprinting.h"
#include "widgets/mprintingfakes.h"
#include "wlifetablefixture.h"

namespace {

using MPrinting::RecordingGraphics;

class WLifeTablePrintingTest : public WLifeTableTest {
protected:
  void SetUp() override {
    WLifeTableTest::SetUp();
    printing.chosen = {"letter", 288, 288, 2304, 3024};
    output.pageSetup = printing.chosen;
  }
  // The page of the open viewer's table after the counting pass alone, as a print job counts it.
  MPrinting::PrintPage Counted() {
    MPrinting::PrintPage page(printing.chosen);
    page.ResetTotalPages();
    WLifeTable::OpenWindow()->PrintCountPages(page);
    return page;
  }
  // Opens the viewer on one table of the given rows and prints it.
  const RecordingGraphics& Print(int rows, const std::string& source = "Source S",
                                 const std::string& description = "Desc D") {
    folder.Write("NCHS US 2010 F", TableFile(rows, source, description));
    lifeTables.Rebuild();
    WLifeTable& w = Open();
    w.PrintTable();
    EXPECT_EQ(printing.printed.size(), 1u);
    return printing.printed.back();
  }
  // The texts drawn on one sheet, empty ones left out, in the order drawn.
  static Strings Texts(const RecordingGraphics& g, int sheet) {
    Strings out;
    for (const auto& t : g.texts)
      if (t.sheet == sheet && !t.text.empty()) out.push_back(t.text);
    return out;
  }
  static const RecordingGraphics::Text* Find(const RecordingGraphics& g, int sheet, const std::string& text) {
    for (const auto& t : g.texts)
      if (t.sheet == sheet && t.text == text) return &t;
    return nullptr;
  }
  static int Sheets(const RecordingGraphics& g) { return g.texts.empty() ? 0 : g.texts.back().sheet; }
  // Device pixels of a point at this resolution.
  static constexpr int kScale = 4;

  MPrinting::FakePrintingSystem printing;
};

}  // namespace

TEST_F(WLifeTablePrintingTest, FirstPageCarriesTheTableLinesAndLaterPagesGoStraightToTheHeadings) {
  // 44 rows fit under the first page's header and 48 under a later page's: three pages.
  const RecordingGraphics& g = Print(120);
  ASSERT_EQ(Sheets(g), 3);
  const Strings first = Texts(g, 1);
  ASSERT_GE(first.size(), 16u);
  EXPECT_EQ(Strings(first.begin(), first.begin() + 16),
            (Strings{"Corvex Life Table", "United States 2010 F", "Page: 1 of 3", "NCHS US 2010 F",
                     "Source:", "Source S", "Description:", "Desc D", "Age", "lx", "dx", "qx", "Lx", "Tx", "ex", "0"}));
  for (int sheet = 2; sheet <= 3; ++sheet) {
    const Strings later = Texts(g, sheet);
    ASSERT_GE(later.size(), 11u);
    const std::string firstAge = sheet == 2 ? "44" : "92";
    EXPECT_EQ(Strings(later.begin(), later.begin() + 11),
              (Strings{"Corvex Life Table", "United States 2010 F", "Page: " + std::to_string(sheet) + " of 3", "Age",
                       "lx", "dx", "qx", "Lx", "Tx", "ex", firstAge}))
        << "sheet " << sheet;
  }
  // The rule under the choice line, then on the first page one under the table lines; one
  // under the headings on every page.
  std::vector<int> rules(4, 0);
  for (const auto& l : g.lines) ++rules.at(static_cast<size_t>(l.sheet));
  EXPECT_EQ(rules, (std::vector<int>{0, 3, 2, 2}));
  EXPECT_EQ(Texts(g, 3).back(), "75.25") << "the last row ends the printout";
  EXPECT_NE(Find(g, 3, "+119"), nullptr);
}

TEST_F(WLifeTablePrintingTest, HeadersTake126PointsOnTheFirstPageAnd72OnLaterOnes) {
  const RecordingGraphics& g = Print(60);
  const std::int32_t top = Counted().marginTop;
  const auto* firstRow = Find(g, 1, "0");
  const auto* laterRow = Find(g, 2, "44");
  ASSERT_NE(firstRow, nullptr);
  ASSERT_NE(laterRow, nullptr);
  EXPECT_EQ(firstRow->y - top, 126 * kScale);
  EXPECT_EQ(laterRow->y - top, 72 * kScale);
  EXPECT_EQ(Find(g, 1, "1")->y - firstRow->y, 27 * kScale / 2) << "a row takes 13.5 points";
  // Title and choice line at 12 points bold, the page number and the rows at 9 points plain,
  // the headings at 9 points bold.
  struct Style {
    std::string text;
    int sheet;
    std::int32_t size;
    bool bold;
  } styles[] = {{"Corvex Life Table", 2, 12, true},
                {"United States 2010 F", 1, 12, true},
                {"Page: 2 of 2", 2, 9, false},
                {"Source:", 1, 9, false},
                {"Age", 2, 9, true},
                {"qx", 1, 9, true},
                {"44", 2, 9, false}};
  for (const Style& s : styles) {
    const auto* t = Find(g, s.sheet, s.text);
    ASSERT_NE(t, nullptr) << s.text;
    EXPECT_EQ(t->size, s.size * kScale) << s.text;
    EXPECT_EQ(t->bold, s.bold) << s.text;
  }
  EXPECT_EQ(g.font, "Lucida Grande");
}

TEST_F(WLifeTablePrintingTest, SevenRightAlignedColumnsFromTheWeights) {
  const RecordingGraphics& g = Print(2);
  const MPrinting::PrintPage page = Counted();
  const auto& columns = page.posColumn;
  const std::int32_t left = page.marginLeft;
  // Weights 50 and six times 80 share the 500-point block: 47.17 and 75.47 points, each column
  // measured from the truncated place of the one before.
  std::vector<std::int32_t> places;
  for (size_t k = 1; k <= 7; ++k) places.push_back(columns[k] - left);
  EXPECT_EQ(places, (std::vector<std::int32_t>{47, 122, 197, 272, 347, 422, 497}));
  // Heading k and the cells of column k end at print column k + 1.
  const Strings headings{"Age", "lx", "dx", "qx", "Lx", "Tx", "ex"};
  const Strings row0{"0", "100,000", "500", "0.005", "99,500", "7,000,000", "75.25"};
  for (size_t k = 0; k < 7; ++k) {
    const std::int32_t end = columns[k + 1] * kScale;
    for (const std::string& text : {headings[k], row0[k]}) {
      const auto* t = Find(g, 1, text);
      ASSERT_NE(t, nullptr) << text;
      EXPECT_EQ(t->x + static_cast<std::int32_t>(text.size()) * t->size / 2, end) << text << " in column " << k;
    }
  }
  // The file name, the source and the description start at print column 2; captions at the margin.
  EXPECT_EQ(Find(g, 1, "NCHS US 2010 F")->x, columns[2] * kScale);
  EXPECT_EQ(Find(g, 1, "Desc D")->x, columns[2] * kScale);
  EXPECT_EQ(Find(g, 1, "Source:")->x, left * kScale);
  EXPECT_EQ(Find(g, 1, "Source:")->y, Find(g, 1, "Source S")->y);
}

TEST_F(WLifeTablePrintingTest, EmptySourcePrintsItsCaptionAloneAndPercentBlankLosesTheBlank) {
  const RecordingGraphics& g = Print(1, "", "Rates in % of deaths");
  const Strings first = Texts(g, 1);
  ASSERT_GE(first.size(), 7u);
  EXPECT_EQ(Strings(first.begin() + 3, first.begin() + 7),
            (Strings{"NCHS US 2010 F", "Source:", "Description:", "Rates in %of deaths"}));
  EXPECT_EQ(Find(g, 1, "Description:")->y - Find(g, 1, "Source:")->y, 27 * kScale / 2)
      << "the empty source keeps its line";
}

TEST_F(WLifeTablePrintingTest, PageTotalsMatchThePagesPrinted) {
  // 44 rows fill the first page; 44 + 48 fill the second.
  struct Case {
    int rows, pages;
  } cases[] = {{1, 1}, {44, 1}, {45, 2}, {92, 2}, {93, 3}};
  for (const Case& c : cases) {
    printing.printed.clear();
    WLifeTable::ResetForTests();
    const RecordingGraphics& g = Print(c.rows);
    EXPECT_EQ(Sheets(g), c.pages) << c.rows << " rows";
    const std::string total = std::to_string(c.pages);
    EXPECT_NE(Find(g, c.pages, "Page: " + total + " of " + total), nullptr) << c.rows << " rows";
  }
}

TEST_F(WLifeTablePrintingTest, EmptyListPrintsTheHeaderAloneAndPrintStaysEnabled) {
  Tables({"NCHS US 2010 F"}, 0);
  Open();
  EXPECT_TRUE(Enabled("FilePrintResults"));
  router.Choose("FilePrintResults");
  ASSERT_EQ(printing.printed.size(), 1u);
  const RecordingGraphics& g = printing.printed.back();
  EXPECT_EQ(Sheets(g), 1);
  EXPECT_NE(Find(g, 1, "Page: 1 of 1"), nullptr);
  EXPECT_EQ(Texts(g, 1).back(), "ex");
}

TEST_F(WLifeTablePrintingTest, EveryCopyStartsWithTheFirstPageHeader) {
  printing.copies = 2;
  const RecordingGraphics& g = Print(50);
  ASSERT_EQ(Sheets(g), 4);
  for (int sheet : {1, 3}) EXPECT_NE(Find(g, sheet, "Source:"), nullptr) << "sheet " << sheet;
  for (int sheet : {2, 4}) EXPECT_EQ(Find(g, sheet, "Source:"), nullptr) << "sheet " << sheet;
  EXPECT_NE(Find(g, 3, "Page: 1 of 2"), nullptr);
}

// Source and description lines wider than the room between print column 2 and the right margin
// go on over further lines, broken at blanks: every text of the header fits the printable
// width, nothing is lost, and the page count follows the taller header.
TEST_F(WLifeTablePrintingTest, HeadingLinesWiderThanThePageWrapAndTheCountFollows) {
  const std::string source =
      "Human Mortality Database, University of California, Berkeley (USA), and Max Planck Institute for "
      "Demographic Research (Germany), available at www.mortality.org";
  const std::string description =
      "Period life table for the total population of the United States, one-year age groups from 0 to "
      "110 and over, rates of death smoothed above age 80; values rounded to the published decimals";
  // The room from print column 2 (122 points in) to the right margin holds 84 characters of 9
  // points on the recording surface: the source takes two lines, the description three.
  struct Case {
    int rows, pages;
  } cases[] = {{41, 1}, {42, 2}, {89, 2}, {90, 3}};
  for (const Case& c : cases) {
    printing.printed.clear();
    WLifeTable::ResetForTests();
    const RecordingGraphics& g = Print(c.rows, source, description);
    EXPECT_EQ(Sheets(g), c.pages) << c.rows << " rows";
    const std::string total = std::to_string(c.pages);
    EXPECT_NE(Find(g, c.pages, "Page: " + total + " of " + total), nullptr) << c.rows << " rows";
  }
  const RecordingGraphics& g = printing.printed.back();
  const MPrinting::PrintPage page = Counted();
  const std::int32_t right = page.marginRight * kScale;
  const auto* headings = Find(g, 1, "Age");
  ASSERT_NE(headings, nullptr);
  std::string sourceLines, descriptionLines;
  int sourceCount = 0, descriptionCount = 0;
  const std::int32_t sourceY = Find(g, 1, "Source:")->y, descriptionY = Find(g, 1, "Description:")->y;
  for (const auto& t : g.texts) {
    if (t.sheet != 1 || t.y >= headings->y) continue;
    const std::int32_t width = static_cast<std::int32_t>(t.text.size()) * t.size / 2;
    EXPECT_LE(t.x + width, right) << "\"" << t.text << "\" runs past the right margin";
    if (t.x != page.posColumn[2] * kScale || t.text == "NCHS US 2010 F") continue;
    std::string& joined = t.y < descriptionY ? sourceLines : descriptionLines;
    joined += (joined.empty() ? "" : " ") + t.text;
    ++(t.y < descriptionY ? sourceCount : descriptionCount);
    if (t.y == sourceY) {
      EXPECT_EQ(t.text.rfind("Human", 0), 0u) << "the first line beside its caption";
    }
  }
  EXPECT_EQ(sourceLines, source);
  EXPECT_EQ(descriptionLines, description);
  EXPECT_EQ(sourceCount, 2);
  EXPECT_EQ(descriptionCount, 3);
  EXPECT_EQ(descriptionY - sourceY, 2 * 27 * kScale / 2) << "the description starts under the source's last line";
}

// A column heading wider than its column (75 points less the 2-point gap: 16 characters of 9
// points on the recording surface) breaks at its blanks into lines that end where the column's
// figures end, the other headings stand on its last line, and the page count follows the taller
// heading row on every page: 43 rows fill the first page, not 44.
TEST_F(WLifeTablePrintingTest, AHeadingWiderThanItsColumnBreaksWithinItAndTheCountFollows) {
  struct Case {
    int rows, pages;
  } cases[] = {{43, 1}, {44, 2}, {90, 2}, {91, 3}};
  for (const Case& c : cases) {
    printing.printed.clear();
    WLifeTable::ResetForTests();
    folder.Write("NCHS US 2010 F", TableFile(c.rows));
    lifeTables.Rebuild();
    WLifeTable& w = Open();
    w.ListLifeTable.SetHeading(3, "Probability of dying");
    w.PrintTable();
    ASSERT_EQ(printing.printed.size(), 1u);
    const RecordingGraphics& g = printing.printed.back();
    EXPECT_EQ(Sheets(g), c.pages) << c.rows << " rows";
    // The job's count measures on its printer.
    const std::string total = std::to_string(c.pages);
    EXPECT_NE(Find(g, c.pages, "Page: " + total + " of " + total), nullptr) << c.rows << " rows";
    const std::int32_t end = Counted().posColumn[4] * kScale;
    for (int sheet = 1; sheet <= Sheets(g); ++sheet) {
      const auto* first = Find(g, sheet, "Probability of");
      const auto* second = Find(g, sheet, "dying");
      ASSERT_NE(first, nullptr) << "sheet " << sheet;
      ASSERT_NE(second, nullptr) << "sheet " << sheet;
      EXPECT_EQ(second->y - first->y, 54) << "sheet " << sheet;
      EXPECT_EQ(Find(g, sheet, "Age")->y, second->y) << "sheet " << sheet;
      EXPECT_EQ(first->x + 14 * first->size / 2, end);
      EXPECT_EQ(second->x + 5 * second->size / 2, end);
    }
  }
}
