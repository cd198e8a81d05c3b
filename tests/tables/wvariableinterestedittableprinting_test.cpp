// The table editor's printout, drawn on a recording surface at 288 dots per inch (4 pixels a
// point) on a page of 8 by 10.5 inches: 46 periods fit under the header of every page. The
// header of the first and of later pages, the five fields of a row, page numbers with copies and
// page ranges, and the Print command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editorfixture.h"
#include "widgets/mprinting.h"
#include "widgets/mprintingfakes.h"

using MPrinting::RecordingGraphics;
using tablestest::Image;
using tablestest::Records;

namespace {

using Strings = std::vector<std::string>;

class EditorPrinting : public tablestest::EditorTest {
protected:
  EditorPrinting() {
    printing.chosen = {"letter", 288, 288, 2304, 3024};
    output.pageSetup = printing.chosen;
  }
  // The page of the open editor's table after the counting pass alone, as a print job counts it.
  MPrinting::PrintPage Counted() {
    MPrinting::PrintPage page(printing.chosen);
    page.ResetTotalPages();
    editor->PrintCountPages(page);
    return page;
  }

  // A table of the given number of periods of ten days each, the rates 1, 2, 3, ...
  // Rates 1 % to 100 %, then again from 1 %: the period dialog accepts no more than 100 %.
  static Records Periods(int count) {
    Records r{{0, 0.0}};
    for (int k = 0; k < count; ++k) r.emplace_back(1000 + 10 * k, 1.0 + k % 100);
    r.emplace_back(1000 + 10 * count, 0.0);
    return r;
  }
  // Opens the editor on the one table name of the given periods.
  WVariableInterestEditTable& Open(int periods, const std::string& name = "Savings") {
    editor.reset();
    Put(name, Image(periods == 0 ? Records{{0, 0.0}, {0, 0.0}} : Periods(periods)));
    editor = std::make_unique<WVariableInterestEditTable>(tables, output, prefs);
    editor->Show();
    return *editor;
  }
  // Prints the open editor's table; the one job's drawing.
  const RecordingGraphics& Print() {
    printing.printed.clear();
    editor->PrintTable();
    EXPECT_EQ(printing.printed.size(), 1u);
    return printing.printed.back();
  }
  // The texts drawn on one sheet, in the order drawn.
  static Strings Texts(const RecordingGraphics& g, int sheet) {
    Strings out;
    for (const auto& t : g.texts)
      if (t.sheet == sheet) out.push_back(t.text);
    return out;
  }
  static Strings Head(const RecordingGraphics& g, int sheet, size_t count) {
    const Strings all = Texts(g, sheet);
    return Strings(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
  }
  static const RecordingGraphics::Text* Find(const RecordingGraphics& g, int sheet, const std::string& text) {
    for (const auto& t : g.texts)
      if (t.sheet == sheet && t.text == text) return &t;
    return nullptr;
  }
  static int Sheets(const RecordingGraphics& g) { return g.texts.empty() ? 0 : g.texts.back().sheet; }
  static std::vector<int> RulesPerSheet(const RecordingGraphics& g) {
    std::vector<int> rules(static_cast<size_t>(Sheets(g)) + 1, 0);
    for (const auto& l : g.lines) ++rules.at(static_cast<size_t>(l.sheet));
    return rules;
  }
  // Where a recorded text ends, with the surface's measure of half the size per character.
  static std::int32_t End(const RecordingGraphics::Text& t) {
    return t.x + static_cast<std::int32_t>(t.text.size()) * t.size / 2;
  }
  static Strings Header(const std::string& page, const std::string& caption) {
    return {"Corvex Variable Interest Table",
            "Table: Savings",
            page,
            caption,
            "Period",
            "From",
            " to ",
            "Actual days",
            "Rate"};
  }
  // Device pixels of a point at this resolution.
  static constexpr int kScale = 4;

  MPrinting::FakePrintingSystem printing;
  std::unique_ptr<WVariableInterestEditTable> editor;
};

}  // namespace

TEST_F(EditorPrinting, EmptyTablePrintsTheHeaderAloneAsPageOneOfOne) {
  Open(0);
  ASSERT_EQ(editor->EditTableList.ListCount(), 0);
  EXPECT_TRUE(Enabled("FilePrintResults"));
  Choose("FilePrintResults");
  ASSERT_EQ(printing.printed.size(), 1u);
  const RecordingGraphics& g = printing.printed.back();
  EXPECT_EQ(Sheets(g), 1);
  EXPECT_EQ(Texts(g, 1), Header("Page: 1 of 1", "Periods"));
  EXPECT_EQ(RulesPerSheet(g), (std::vector<int>{0, 3}));
}

TEST_F(EditorPrinting, LaterPagesRepeatTheHeaderWithTheContinuedCaption) {
  Open(100);
  const RecordingGraphics& g = Print();
  ASSERT_EQ(Sheets(g), 3);
  Strings first = Header("Page: 1 of 3", "Periods");
  first.push_back("1");
  EXPECT_EQ(Head(g, 1, 10), first);
  for (int sheet = 2; sheet <= 3; ++sheet) {
    Strings later = Header("Page: " + std::to_string(sheet) + " of 3", "Periods (continued)");
    later.push_back(sheet == 2 ? "47" : "93");
    EXPECT_EQ(Head(g, sheet, 10), later) << "sheet " << sheet;
  }
  EXPECT_EQ(RulesPerSheet(g), (std::vector<int>{0, 3, 3, 3}));
  // The break comes before the first row that does not fit: row 46 ends page 1, row 92 page 2.
  EXPECT_EQ(Texts(g, 1).back(), editor->EditTableList.Cell(45, 3) + " %");
  EXPECT_EQ(Texts(g, 3).back(), "100.0000 %") << "the last row ends the printout";
}

TEST_F(EditorPrinting, PageTotalsMatchThePagesPrinted) {
  struct Case {
    int periods, pages;
  } cases[] = {{1, 1}, {46, 1}, {47, 2}, {92, 2}, {93, 3}};
  for (const Case& c : cases) {
    Open(c.periods);
    const RecordingGraphics& g = Print();
    EXPECT_EQ(Sheets(g), c.pages) << c.periods << " periods";
    const std::string total = std::to_string(c.pages);
    EXPECT_NE(Find(g, c.pages, "Page: " + total + " of " + total), nullptr) << c.periods << " periods";
    EXPECT_EQ(Counted().totalPages, c.pages) << c.periods << " periods";
  }
}

TEST_F(EditorPrinting, EveryCopyRestartsAtPageOneWithThePeriodsCaption) {
  printing.copies = 2;
  Open(50);
  const RecordingGraphics& g = Print();
  ASSERT_EQ(Sheets(g), 4);
  EXPECT_EQ(Head(g, 3, 4), Head(g, 1, 4));
  EXPECT_EQ(Head(g, 3, 4), (Strings{"Corvex Variable Interest Table", "Table: Savings", "Page: 1 of 2", "Periods"}));
  EXPECT_NE(Find(g, 4, "Periods (continued)"), nullptr);
  EXPECT_EQ(Texts(g, 2), Texts(g, 4));
}

TEST_F(EditorPrinting, APageRangeDrawsItsPagesWithTheirNumbersOfTheWholeDocument) {
  // Four pages; the range 2 to 3 goes on two sheets.
  printing.firstPage = 2;
  printing.lastPage = 3;
  Open(150);
  const RecordingGraphics& g = Print();
  ASSERT_EQ(Sheets(g), 2);
  EXPECT_EQ(Head(g, 1, 4),
            (Strings{"Corvex Variable Interest Table", "Table: Savings", "Page: 2 of 4", "Periods (continued)"}));
  EXPECT_EQ(Head(g, 2, 3)[2], "Page: 3 of 4");
  EXPECT_EQ(Find(g, 1, "1"), nullptr) << "page 1 is laid out but not drawn";
  EXPECT_NE(Find(g, 1, "47"), nullptr);
  EXPECT_NE(Find(g, 2, "138"), nullptr);
  EXPECT_EQ(Find(g, 2, "139"), nullptr) << "page 4 is not drawn";
}

TEST_F(EditorPrinting, FieldsStandOnTheirColumnsAndTheHeaderTakes99Points) {
  Open(2);
  const RecordingGraphics& g = Print();
  const platform::ListBox& list = editor->EditTableList;
  const MPrinting::PrintPage page = Counted();
  const auto& columns = page.posColumn;
  const std::int32_t left = page.marginLeft;
  std::vector<std::int32_t> places;
  for (size_t k = 1; k <= 5; ++k) places.push_back(columns[k] - left);
  EXPECT_EQ(places, (std::vector<std::int32_t>{100, 200, 300, 400, 500}));
  // The period and the dates start at the margin and columns 1 and 2; the days end at column
  // 4 and the rate at the right margin. Headings and cells alike.
  struct Field {
    std::string heading, cell;
    std::int32_t place;
    bool rightAligned;
  } fields[] = {{"Period", "2", left, false},
                {"From", list.Cell(1, 0), columns[1], false},
                {" to ", list.Cell(1, 1), columns[2], false},
                {"Actual days", list.Cell(1, 2), columns[4], true},
                {"Rate", list.Cell(1, 3) + " %", page.marginRight, true}};
  for (const Field& f : fields) {
    for (const std::string& text : {f.heading, f.cell}) {
      const auto* t = Find(g, 1, text);
      ASSERT_NE(t, nullptr) << text;
      EXPECT_EQ(f.rightAligned ? End(*t) : t->x, f.place * kScale) << text;
    }
  }
  EXPECT_EQ(list.Cell(1, 3), "2.0000");
  const std::int32_t top = page.marginTop;
  EXPECT_EQ(Find(g, 1, "1")->y - top, 99 * kScale);
  EXPECT_EQ(Find(g, 1, "2")->y - Find(g, 1, "1")->y, 27 * kScale / 2) << "a row takes 13.5 points";
  EXPECT_EQ(Find(g, 1, "Table: Savings")->y, Find(g, 1, "Page: 1 of 1")->y);
  EXPECT_EQ(End(*Find(g, 1, "Page: 1 of 1")), page.marginRight * kScale);
  struct Style {
    std::string text;
    std::int32_t size;
    bool bold;
  } styles[] = {{"Corvex Variable Interest Table", 12, true},
                {"Table: Savings", 12, true},
                {"Page: 1 of 1", 9, false},
                {"Periods", 9, true},
                {"Actual days", 9, true},
                {"2", 9, false}};
  for (const Style& s : styles) {
    const auto* t = Find(g, 1, s.text);
    ASSERT_NE(t, nullptr) << s.text;
    EXPECT_EQ(t->size, s.size * kScale) << s.text;
    EXPECT_EQ(t->bold, s.bold) << s.text;
  }
  EXPECT_EQ(g.font, "Lucida Grande");
}

TEST_F(EditorPrinting, RateHeadingLosesItsUnitOnlyWhereItHasOne) {
  Open(1);
  struct Case {
    std::string heading, printed;
  } cases[] = {{"Rate [%]", "Rate"}, {"Zins", "Zins"}, {"Taux [%] annuel [%]", "Taux annuel"}, {"[%]", "[%]"}};
  for (const Case& c : cases) {
    editor->EditTableList.SetHeading(3, c.heading);
    const RecordingGraphics& g = Print();
    EXPECT_EQ(Texts(g, 1).at(8), c.printed) << c.heading;
  }
}

TEST_F(EditorPrinting, PercentBlankInTheTableNamePrintsWithoutTheBlank) {
  Open(1, "5% Fixed");
  const RecordingGraphics& g = Print();
  EXPECT_EQ(Texts(g, 1).at(1), "Table: 5%Fixed");
}

TEST_F(EditorPrinting, CancelledDialogsPrintNothing) {
  Open(3);
  printing.confirmPrint = false;
  editor->PrintTable();
  EXPECT_TRUE(printing.printed.empty());
  // Without a page setup the page-setup dialog comes first; cancelling it ends the job there.
  printing.confirmPrint = true;
  printing.confirmPageSetup = false;
  output.pageSetup.reset();
  editor->PrintTable();
  EXPECT_TRUE(printing.printed.empty());
  EXPECT_EQ(printing.seenSetups.size(), 1u);
  EXPECT_FALSE(output.pageSetup.has_value());
}

// A column heading wider than its column (100 points less the 2-point gap: 21 characters of 9
// points on the recording surface) breaks at its blanks into lines that start where the column's
// dates start, the other headings stand on its last line, and the page count follows the taller
// heading row on every page: 45 periods fill a page, not 46.
TEST_F(EditorPrinting, AHeadingWiderThanItsColumnBreaksWithinItAndTheCountFollows) {
  struct Case {
    int periods, pages;
  } cases[] = {{45, 1}, {46, 2}, {90, 2}, {91, 3}};
  for (const Case& c : cases) {
    Open(c.periods).EditTableList.SetHeading(0, "First day of the period");
    const RecordingGraphics& g = Print();
    EXPECT_EQ(Sheets(g), c.pages) << c.periods << " periods";
    const std::string total = std::to_string(c.pages);
    EXPECT_NE(Find(g, c.pages, "Page: " + total + " of " + total), nullptr) << c.periods << " periods";
    const std::int32_t start = Counted().posColumn[1] * 4;
    for (int sheet = 1; sheet <= Sheets(g); ++sheet) {
      const auto* first = Find(g, sheet, "First day of the");
      const auto* second = Find(g, sheet, "period");
      ASSERT_NE(first, nullptr) << "sheet " << sheet;
      ASSERT_NE(second, nullptr) << "sheet " << sheet;
      EXPECT_EQ(second->y - first->y, 54) << "sheet " << sheet;
      EXPECT_EQ(Find(g, sheet, "Period")->y, second->y) << "sheet " << sheet;
      EXPECT_EQ(first->x, start);
      EXPECT_EQ(second->x, start);
    }
  }
}
