// The printing helpers: page geometry, columns, text placement, page range and page breaks,
// drawn onto a recording surface.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "widgets/mprinting.h"
#include "widgets/mprintingfakes.h"
#include "widgets/printjob.h"

using namespace MPrinting;

namespace {
struct Printing : ::testing::Test {
  platform::FakeServices fakes;
  FakePrintingSystem printing;
  RecordingGraphics g;
  PrintPage page;
  void SetUp() override { Use({"", 300, 300, 2400, 3300}); }
  void Use(PrinterSetup s) { page = PrintPage(s); }
  std::string Columns(int first, int last) const {
    std::string out;
    for (int k = first; k <= last; ++k)
      out += (out.empty() ? "" : ",") + std::to_string(page.posColumn[k] - page.marginLeft);
    return out;
  }
};
}  // namespace

TEST_F(Printing, PageGeometryFromTheSetup) {
  struct Case {
    PrinterSetup s;
    int scale, width, left, right, middle, top, bottom, pen;
  } cases[] = {
      {{"", 300, 300, 2400, 3300}, 4, 600, 50, 550, 300, 150, 3150, 4},
      {{"", 72, 72, 576, 756}, 1, 576, 38, 538, 288, 36, 720, 1},
      {{"", 288, 288, 2304, 3024}, 4, 576, 38, 538, 288, 144, 2880, 4},
      {{"", 600, 600, 4800, 6600}, 8, 600, 50, 550, 300, 300, 6300, 8},
      // Below 72 dots per inch the scale would be 0: one pixel per point instead.
      {{"", 50, 50, 400, 500}, 1, 400, -50, 450, 200, 25, 475, 0},
      {{"", 0, 0, 400, 500}, 1, 400, -50, 450, 200, 0, 500, 0},
  };
  for (const auto& c : cases) {
    Use(c.s);
    const auto r = c.s.horizontalResolution;
    EXPECT_EQ(page.scale, c.scale) << "resolution " << r;
    EXPECT_EQ(page.pageWidth, c.width) << "resolution " << r;
    EXPECT_EQ(page.marginLeft, c.left) << "resolution " << r;
    EXPECT_EQ(page.marginRight, c.right) << "resolution " << r;
    EXPECT_EQ(page.middle, c.middle) << "resolution " << r;
    EXPECT_EQ(page.marginTop, c.top) << "resolution " << r;
    EXPECT_EQ(page.marginBottom, c.bottom) << "resolution " << r;
    EXPECT_EQ(page.penHeight, c.pen) << "resolution " << r;
    EXPECT_EQ(page.pageNumber, 1);
    EXPECT_EQ(page.verticalPosition, c.top);
  }
}

TEST_F(Printing, ColumnPositions) {
  page.SetPrintColumns(80, 80, 80, 80, 160);
  EXPECT_EQ(Columns(1, 7), "100,200,300,400,500,-50,-50");  // 6 and 7 cleared to 0
  page.SetPrintColumns(200, 100, 0, 0, 0);
  EXPECT_EQ(Columns(1, 5), "333,499,499,499,499");
  page.SetPrintColumns(200, 100, 1, 0, 0);
  EXPECT_EQ(Columns(1, 5), "166,332,498,498,498");
  page.SetPrintColumns(50, 80, 80, 80, 80, 80, 80);
  EXPECT_EQ(Columns(1, 7), "47,122,197,272,347,422,497");
  page.posColumn[7] = 1234;
  page.SetPrintColumnsPeriods(75, 100, 100, 100, 100);
  EXPECT_EQ(Columns(1, 6), "54,108,205,302,399,496");
  EXPECT_EQ(page.posColumn[7], 1234);  // untouched
  EXPECT_EQ(page.posColumn[0], page.marginLeft);
  page.SetPrintColumns(0, 0, 0, 0, 0);  // no weight at all: every column at the margin
  EXPECT_EQ(Columns(1, 5), "0,0,0,0,0");
}

TEST_F(Printing, TextPlacesByColumnCode) {
  page.SetPrintTextProperties(g, "Helvetica", 10, false);
  EXPECT_EQ(page.textHeight, 40);
  EXPECT_EQ(g.font, "Helvetica");
  EXPECT_EQ(g.size, 40);
  page.SetPrintColumns(50, 80, 80, 80, 80, 80, 80);
  struct Case {
    bool seven;
    int code;
    bool right;
    int x;
  } cases[] = {
      {false, 0, false, 50 * 4},
      {false, 3, false, (50 + 197) * 4},
      {false, 6, false, (50 + 347) * 4},
      {true, 6, false, (50 + 422) * 4},
      {true, 7, false, (50 + 497) * 4},
      {false, 9, false, 300 * 4},
      {false, 10, false, 550 * 4},
      {false, 10, true, 550 * 4 - 2 * 20},  // "ab" at 20 pixels a character
      {false, 7, false, 550 * 4 - 2 * 20},  // unchanged
      {false, 8, true, 550 * 4 - 4 * 20},   // unchanged, less its width
      {false, 11, false, 550 * 4 - 4 * 20},
  };
  for (const auto& c : cases) {
    g.texts.clear();
    if (c.seven)
      page.PrintText7(g, "ab", c.code, c.right, 0);
    else
      page.PrintText(g, "ab", c.code, c.right, 0);
    ASSERT_EQ(g.texts.size(), 1u);
    EXPECT_EQ(g.texts[0].x, c.x) << (c.seven ? "PrintText7" : "PrintText") << " code " << c.code << " right "
                                 << c.right;
    EXPECT_EQ(g.texts[0].y, 150);
  }
}

TEST_F(Printing, PercentFollowedByBlankLosesTheBlank) {
  page.SetPrintTextProperties(g, 10, false);
  page.PrintText(g, "5.25 % p.a. and 3 % ", 0, false, 1);
  page.PrintText(g, "100%  of 3 %", 0, false, 1);
  ASSERT_EQ(g.texts.size(), 2u);
  EXPECT_EQ(g.texts[0].text, "5.25 %p.a. and 3 %");
  EXPECT_EQ(g.texts[1].text, "100% of 3 %");
  EXPECT_EQ(page.verticalPosition, 150 + 60 + 60);
}

TEST_F(Printing, LinesRulesNotationAndPageNumber) {
  page.SetPrintTextProperties(g, 12, true);  // 48 pixels
  page.totalPages = 3;
  page.PrintPageNumber(g);
  ASSERT_EQ(g.texts.size(), 1u);
  EXPECT_EQ(g.texts[0].text, "Page: 1 of 3");
  EXPECT_EQ(g.texts[0].x, 550 * 4 - 12 * 24);
  EXPECT_TRUE(g.texts[0].bold);
  EXPECT_EQ(page.verticalPosition, 150 + 72);
  page.PrintLine(g);
  ASSERT_EQ(g.lines.size(), 1u);
  EXPECT_EQ(g.lines[0].y1, 222 - 24);
  EXPECT_EQ(g.lines[0].x1, 200);
  EXPECT_EQ(g.lines[0].x2, 2200);
  EXPECT_EQ(g.lines[0].pen, 1);
  EXPECT_EQ(page.verticalPosition, 222 + 72);
  g.texts.clear();
  page.PrintNotation(g, "12.5", "n");
  ASSERT_EQ(g.texts.size(), 2u);
  EXPECT_EQ(g.texts[0].x, 1200 - 4 * 24);
  EXPECT_EQ(g.texts[1].x, 1204);
  EXPECT_EQ(g.texts[1].y, 294 + 8);
  EXPECT_EQ(g.texts[1].size, 36);
  EXPECT_EQ(g.size, 48);                  // back to the text height
  EXPECT_EQ(page.verticalPosition, 294);  // no advance
}

TEST_F(Printing, PageHeightAllowsABaselineOnTheBottomEdge) {
  page.SetPrintTextProperties(g, 10, false);  // a line is 60 pixels
  page.verticalPosition = 3300 - 60;
  EXPECT_TRUE(page.PageHeightOK());
  page.verticalPosition = 3300 - 59;
  EXPECT_FALSE(page.PageHeightOK());
}

TEST_F(Printing, WidthCheckAsksOnlyForNarrowPages) {
  Use({"", 72, 72, 500, 700});
  EXPECT_TRUE(page.PageWideEnough());
  EXPECT_TRUE(fakes.alerts.shown.empty());
  Use({"", 72, 72, 499, 700});
  fakes.alerts.answers = {2};
  EXPECT_FALSE(page.PageWideEnough());
  fakes.alerts.answers = {1};
  EXPECT_TRUE(page.PageWideEnough());
  EXPECT_EQ(fakes.alerts.shown.size(), 2u);
}

namespace {
// A layout of `pages` pages of one heading and a page number each, as the printing windows
// break them; returns the page numbers drawn per sheet.
std::vector<std::pair<int, std::string>> PrintPages(PrintPage& page, RecordingGraphics& g, int pages) {
  page.SetPageProperties();
  page.SetPrintTextProperties(g, 10, false);
  for (int number = 1; number <= pages; ++number) {
    if (number > 1) page.MakeNewPage(g);
    page.PrintText(g, "Heading " + std::to_string(number), 0, false, 1);
  }
  std::vector<std::pair<int, std::string>> out;
  for (auto& t : g.texts) out.emplace_back(t.sheet, t.text);
  return out;
}
}  // namespace

TEST_F(Printing, OnlyThePagesOfTheRangeAreDrawnEachOnItsOwnSheet) {
  g.FirstPage = 2;
  g.LastPage = 3;
  auto drawn = PrintPages(page, g, 5);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, std::string>>{{1, "Heading 2"}, {2, "Heading 3"}}));
  EXPECT_EQ(g.sheet, 2);  // no sheets for pages 4 and 5
  // Pages out of range are still laid out: the position moved on every page.
  EXPECT_EQ(page.pageNumber, 5);

  RecordingGraphics all;
  drawn = PrintPages(page, all, 3);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, std::string>>{{1, "Heading 1"}, {2, "Heading 2"}, {3, "Heading 3"}}));
}

TEST_F(Printing, CountingPassAndCopiesShareThePageCount) {
  // Counting: 30 rows at 60 pixels a line from the top margin of 150 on a 3300-pixel page.
  page.SetPrintTextProperties(g, 10, false);
  page.ResetTotalPages();
  page.ResetVerticalPosition();
  for (int row = 0; row < 120; ++row) {
    if (!page.PageHeightOK()) page.CountNewPage();
    page.MakeNewLine(1);
  }
  EXPECT_EQ(page.totalPages, 3);  // 53 lines fit on a page
  g.Copies = 2;
  for (int copy = 1; copy <= g.Copies; ++copy) {
    page.SetPrintTextProperties(g, 10, false);
    page.PrintPageNumber(g);
    for (int row = 1; row < 120; ++row) {
      if (!page.PageHeightOK()) {
        page.MakeNewPage(g);
        page.PrintPageNumber(g);
      } else {
        page.MakeNewLine(1);
      }
    }
    if (copy < g.Copies) {
      g.NextPage();
      page.SetPageProperties();
    }
  }
  std::vector<std::pair<int, std::string>> numbers;
  for (auto& t : g.texts) numbers.emplace_back(t.sheet, t.text);
  EXPECT_EQ(numbers, (std::vector<std::pair<int, std::string>>{{1, "Page: 1 of 3"},
                                                               {2, "Page: 2 of 3"},
                                                               {3, "Page: 3 of 3"},
                                                               {4, "Page: 1 of 3"},
                                                               {5, "Page: 2 of 3"},
                                                               {6, "Page: 3 of 3"}}));
}

TEST_F(Printing, PageSetupKeepsTheOldSetupWhenCancelled) {
  std::optional<PrinterSetup> setup;
  printing.confirmPageSetup = false;
  EXPECT_FALSE(DoPageSetup(setup));
  EXPECT_FALSE(setup.has_value());
  printing.confirmPageSetup = true;
  printing.chosen = {"a4 landscape", 288, 288, 3168, 2304};
  EXPECT_TRUE(DoPageSetup(setup));
  ASSERT_TRUE(setup.has_value());
  EXPECT_EQ(setup->setupString, "a4 landscape");
  printing.confirmPageSetup = false;
  EXPECT_FALSE(DoPageSetup(setup));
  EXPECT_EQ(setup->setupString, "a4 landscape");
  // The dialog opens on the current choices.
  EXPECT_EQ(printing.seenSetups.back().setupString, "a4 landscape");
  // A stored text form gives a setup with the platform's geometry.
  auto restored = NewPrinterSetup("stored");
  EXPECT_EQ(restored.setupString, "stored");
  EXPECT_EQ(restored.horizontalResolution, 288);
}

// Lines break at blanks; a word wider than the line is cut after its last character that fits
// (whole UTF-8 characters, at least one). The recording surface measures half the text size a
// byte: at size 2 a byte is one pixel wide.
TEST_F(Printing, WrapTextBreaksAtBlanksAndCutsOnlyWordsWiderThanTheLine) {
  g.SetTextSize(2);
  struct Case {
    std::string text;
    std::int32_t width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"short", 10, {"short"}},
      {"", 10, {""}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 13, {"one two three"}},
      {"one two three", 3, {"one", "two", "thr", "ee"}},
      {"abcdefghij k", 4, {"abcd", "efgh", "ij k"}},
      {"\xC3\xA9\xC3\xA9\xC3\xA9 x", 4, {"\xC3\xA9\xC3\xA9", "\xC3\xA9 x"}},
      {"word", 0, {"w", "o", "r", "d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(g, c.text, c.width), c.lines) << "\"" << c.text << "\" in " << c.width;
}

// Counting the pages of a job measures on the job's printer: a layout that wraps counts the
// lines it will print.
TEST_F(Printing, TheCountingPassMeasuresOnTheJobsPrinter) {
  std::optional<PrinterSetup> setup = *page.Setup();
  printing.chosen = *setup;
  std::vector<std::int32_t> measured;
  RunPrintJob(
      setup,
      [&](PrintPage& run) {
        CountPages(run, [&](PrintPage&, Graphics& surface, bool) {
          surface.SetTextSize(20);
          measured.push_back(surface.StringWidth("abcd"));
        });
      },
      [&](PrintPage&, Graphics& surface) { measured.push_back(surface.StringWidth("abcd")); });
  EXPECT_EQ(measured, (std::vector<std::int32_t>{40, 40}));
  CountPages(page, [&](PrintPage&, Graphics& surface, bool) { measured.push_back(surface.StringWidth("abcd")); });
  EXPECT_EQ(measured.back(), 0) << "outside a job nothing measures";
}

// A row of headings that all fit their places is drawn as PrintText draws it, one line; a heading
// wider than its place breaks at its blanks, each line aligned as the heading is, and the row's
// headings end on its last line. At 300 dots per inch and 9 points a character is 18 pixels wide:
// a band of 100 points less the 2-point gap holds 21.
TEST_F(Printing, HeadingsKeepToTheirPlaces) {
  page.SetPrintTextProperties(g, 9, true);
  page.SetPrintColumns(80, 80, 80, 80, 160);
  RecordingGraphics alone;
  PrintPage single = page;
  single.SetPrintTextProperties(alone, 9, true);
  page.PrintHeadings(g,
                     {{"Year", 0, false, 0, 1}, {"Twenty-one characters", 2, true, 1, 2}, {"Rate", 10, true, 4, 10}});
  single.PrintText(alone, "Year", 0, false, 0);
  single.PrintText(alone, "Twenty-one characters", 2, true, 0);
  single.PrintText(alone, "Rate", 10, true, 1);
  ASSERT_EQ(g.texts.size(), alone.texts.size());
  for (size_t k = 0; k < g.texts.size(); ++k) {
    EXPECT_EQ(g.texts[k].text, alone.texts[k].text);
    EXPECT_EQ(g.texts[k].x, alone.texts[k].x) << g.texts[k].text;
    EXPECT_EQ(g.texts[k].y, alone.texts[k].y) << g.texts[k].text;
    EXPECT_EQ(g.texts[k].size, 36) << g.texts[k].text;
  }
  EXPECT_EQ(page.verticalPosition, 150 + 54);
  EXPECT_EQ(single.verticalPosition, page.verticalPosition);

  g.texts.clear();
  page.ResetVerticalPosition();
  page.PrintHeadings(g, {{"Year", 0, false, 0, 1},
                         {"Future value of the payments", 2, true, 1, 2},
                         {"Interest", 3, true, 2, 3},
                         {"Twenty-two characters!", 4, false, 4, 10}});
  struct Drawn {
    std::string text;
    std::int32_t x, y;
  };
  const std::vector<Drawn> expected{{"Future value of the", 250 * 4 - 19 * 18, 150},
                                    {"Twenty-two", 450 * 4, 150},
                                    {"Year", 50 * 4, 204},
                                    {"payments", 250 * 4 - 8 * 18, 204},
                                    {"Interest", 350 * 4 - 8 * 18, 204},
                                    {"characters!", 450 * 4, 204}};
  ASSERT_EQ(g.texts.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(g.texts[k].text, expected[k].text);
    EXPECT_EQ(g.texts[k].x, expected[k].x) << expected[k].text;
    EXPECT_EQ(g.texts[k].y, expected[k].y) << expected[k].text;
  }
  EXPECT_EQ(page.verticalPosition, 150 + 2 * 54);
}

// A word wider than its place is not cut: its heading is drawn smaller, at the largest size at
// which the word fits, down to six tenths of the size; the row keeps its line.
TEST_F(Printing, AHeadingWordWiderThanItsPlaceIsDrawnSmaller) {
  page.SetPrintTextProperties(g, 9, true);
  page.SetPrintColumns(80, 80, 80, 80, 160);
  struct Case {
    std::string text;
    std::int32_t size;
  } cases[] = {
      // 27 characters: 29 pixels a character make 391 of the 392.
      {"Zinseszinsberechnungsfaktor", 29},
      {"Donaudampfschifffahrtsgesellschaft", 23},
      // 45 characters fit at no size down to 21 pixels (six tenths of 36, whole), at which they are
      // drawn.
      {"Donaudampfschifffahrtsgesellschaftskapitaenin", 21},
  };
  for (const Case& c : cases) {
    g.texts.clear();
    page.ResetVerticalPosition();
    page.PrintHeadings(g, {{"Year", 0, false, 0, 1}, {c.text, 2, true, 1, 2}});
    ASSERT_EQ(g.texts.size(), 2u) << c.text;
    EXPECT_EQ(g.texts[0].size, 36) << c.text;
    EXPECT_EQ(g.texts[1].text, c.text);
    EXPECT_EQ(g.texts[1].size, c.size) << c.text;
    EXPECT_EQ(g.texts[1].x, 250 * 4 - static_cast<std::int32_t>(c.text.size()) * c.size / 2) << c.text;
    EXPECT_EQ(g.texts[1].y, 150) << c.text;
    EXPECT_EQ(g.size, 36) << "back to the text size after " << c.text;
    EXPECT_EQ(page.verticalPosition, 150 + 54) << c.text;
  }
}

// A left-aligned text wider than its place, from its column to the next less the gap, is drawn
// smaller on its line; one that fits is drawn as PrintText draws it.
TEST_F(Printing, AFittedTextKeepsToItsPlace) {
  page.SetPrintTextProperties(g, 9, false);
  page.SetPrintColumns(80, 80, 80, 80, 160);
  page.PrintFitted(g, "Twenty-one characters", 1, 0, 2);
  page.PrintFitted(g, "Twenty-two characters!", 2, 1, 3);
  ASSERT_EQ(g.texts.size(), 2u);
  EXPECT_EQ(g.texts[0].size, 36);
  EXPECT_EQ(g.texts[0].x, 150 * 4);
  // 22 characters of 35 pixels make 385, of 36 pixels 396.
  EXPECT_EQ(g.texts[1].size, 35);
  EXPECT_EQ(g.texts[1].x, 250 * 4);
  EXPECT_EQ(g.texts[1].y, 150);
  EXPECT_EQ(g.size, 36);
  EXPECT_EQ(page.verticalPosition, 150 + 54);
}
