// The details schedule of the printout on a recording surface at 288 dots per inch: which
// columns print where in the two layouts, the period heading, the page breaks with their
// repeated heading block, and the page total counted by a dry run of the same layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/printing/printingsteps.h"
#include "mainwindow/printing/printjob.h"
#include "widgets/mprinting.h"
#include "widgets/mprintingfakes.h"

using MPrinting::RecordingGraphics;

namespace {
// 612 points wide: the block runs from 56 to 556 points (224 to 2224 pixels).
constexpr std::int32_t kLeft = 224, kRight = 2224;

struct SchedulePrinting : ::testing::Test, MainWindowFixture {
  MPrinting::FakePrintingSystem printing;
  MPrinting::PrintPage counted;

  void SetUp() override {
    printing.chosen = {"letter", 288, 288, 2448, 3168};
    application.output.pageSetup = printing.chosen;
  }
  // A window showing `rows` rows of `columns` columns: cell "r<row>c<column>", headings
  // "H<column>", period "p<row>" and date "d<row>" in the companion table.
  WMain& OpenWith(std::int32_t id, bool periodsDates, int columns, int rows) {
    WMain& w = Open([this](WMainSteps& s) {
      BindPrintingSteps(s);
      // The page of the last printout as its count left it: the columns and the total.
      s.PrintCountPages.Bind([this](WMain& window, MPrinting::PrintPage& page) {
        PrintCountPages(window, page);
        counted = page;
      });
    });
    w.values->Calculation = id;
    w.values->DetailShown = true;
    w.cv->CanShowPeriodsDates = periodsDates;
    w.CalculationTitle.SetText("Loan");
    for (int i = 1; i < 4; ++i) w.BevelButtonResult(i).SetCaption("");
    w.BevelButtonResult(0).SetCaption("Payment:");
    w.BevelButtonResult(0).SetResult("100.00");
    w.DetailField.SetColumnCount(columns);
    w.DetailPeriodsDates.SetColumnCount(2);
    for (int k = 0; k < columns; ++k) {
      w.DetailField.SetHeading(k, "H" + std::to_string(k));
      w.DetailsColumnWidth[static_cast<size_t>(k + 1)] = 100;
    }
    for (int r = 0; r < rows; ++r) {
      std::vector<std::string> cells;
      for (int k = 0; k < columns; ++k) cells.push_back("r" + std::to_string(r) + "c" + std::to_string(k));
      w.DetailField.AddRow(cells);
      w.DetailPeriodsDates.AddRow({"d" + std::to_string(r), "p" + std::to_string(r)});
    }
    return w;
  }
  const RecordingGraphics& Job() {
    EXPECT_EQ(printing.printed.size(), 1u);
    return printing.printed.front();
  }
  static const RecordingGraphics::Text* Find(const RecordingGraphics& g, const std::string& text) {
    for (const auto& t : g.texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  static std::vector<std::string> Line(const RecordingGraphics& g, std::int32_t y, int sheet = 1) {
    std::vector<std::string> out;
    for (const auto& t : g.texts)
      if (t.y == y && t.sheet == sheet) out.push_back(t.text);
    return out;
  }
  // The calculation's input lines stand between "Input" and "Results"; the positions these
  // tests give are those of a printout without them ("Results" at 432), moved down by the
  // block's height.
  static std::int32_t InputBlock(const RecordingGraphics& g) { return Find(g, "Results")->y - 432; }
  std::int32_t Column(int k) const { return counted.posColumn[static_cast<size_t>(k)] * 4; }
  static std::int32_t EndsAt(const RecordingGraphics::Text& t) {
    return t.x + static_cast<std::int32_t>(t.text.size()) * t.size / 2;
  }
};
}  // namespace

TEST_F(SchedulePrinting, HiddenOrEmptyDetailsPrintNothingAfterTheResults) {
  for (bool hidden : {true, false}) {
    printing.printed.clear();
    WMain& w = OpenWith(Calc::Amortization, true, 5, hidden ? 3 : 0);
    w.values->DetailShown = !hidden;
    w.PrintResults();
    const RecordingGraphics& g = Job();
    EXPECT_EQ(g.texts.back().text, "100.00") << (hidden ? "hidden" : "empty");
    EXPECT_EQ(Find(g, "Details"), nullptr);
    EXPECT_EQ(g.lines.size(), 3u);  // the header's, Input's and Results' rules
  }
}

TEST_F(SchedulePrinting, TwoColumnsInThePeriodsAndDatesLayout) {
  WMain& w = OpenWith(Calc::Amortization, true, 2, 1);
  w.PrintResults();
  const RecordingGraphics& g = Job();
  // Results end at 540 + 54; a blank line, "Details", the headings, the rule, the row.
  const std::int32_t in = InputBlock(g), details = 648 + in, headings = 702 + in, row = 810 + in;
  EXPECT_EQ(Line(g, details), std::vector<std::string>{"Details"});
  EXPECT_EQ(Line(g, headings), (std::vector<std::string>{"Year", "Date", "H1"}));
  EXPECT_EQ(Line(g, row), (std::vector<std::string>{"p0", "d0", "r0c1"}));
  EXPECT_EQ(Find(g, "p0")->x, kLeft);
  EXPECT_EQ(Find(g, "d0")->x, Column(1));
  EXPECT_EQ(EndsAt(*Find(g, "r0c1")), kRight);
  EXPECT_TRUE(Find(g, "H1")->bold);
  EXPECT_FALSE(Find(g, "r0c1")->bold);
  EXPECT_EQ(g.lines.back().y1, 756 - 18 + in);
}

TEST_F(SchedulePrinting, TwoColumnsInTheTableLayout) {
  WMain& w = OpenWith(Calc::Amortization, false, 2, 1);
  w.DetailsColumnWidth[1] = 100;
  w.DetailsColumnWidth[2] = 300;
  w.PrintResults();
  const RecordingGraphics& g = Job();
  EXPECT_EQ(Line(g, 810 + InputBlock(g)), (std::vector<std::string>{"r0c0", "r0c1"}));
  EXPECT_EQ(Find(g, "r0c0")->x, kLeft);
  EXPECT_EQ(Find(g, "H0")->x, kLeft);
  // Column 1 ends at print column 2, which the two on-screen widths put at the block's end.
  EXPECT_EQ(Column(1), (56 + 125) * 4);
  EXPECT_EQ(EndsAt(*Find(g, "r0c1")), Column(2));
  EXPECT_EQ(Column(2), kRight);
}

TEST_F(SchedulePrinting, FiveColumnsPrintSixInThePeriodsAndDatesLayout) {
  WMain& w = OpenWith(Calc::Amortization, true, 5, 1);
  w.PrintResults();
  const RecordingGraphics& g = Job();
  EXPECT_EQ(Line(g, 810 + InputBlock(g)), (std::vector<std::string>{"p0", "d0", "r0c1", "r0c2", "r0c3", "r0c4"}));
  EXPECT_EQ(Line(g, 702 + InputBlock(g)), (std::vector<std::string>{"Year", "Date", "H1", "H2", "H3", "H4"}));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(EndsAt(*Find(g, "r0c" + std::to_string(k))), Column(k + 2)) << "column " << k;
  EXPECT_EQ(EndsAt(*Find(g, "r0c4")), kRight);
  // The list's own first column gives way to the period and the date.
  EXPECT_EQ(Find(g, "r0c0"), nullptr);
  EXPECT_EQ(Find(g, "H0"), nullptr);
}

TEST_F(SchedulePrinting, TableLayoutOfFiveColumnsEndsAtPrintColumnFive) {
  WMain& w = OpenWith(Calc::Amortization, false, 5, 1);
  w.PrintResults();
  const RecordingGraphics& g = Job();
  EXPECT_EQ(Line(g, 810 + InputBlock(g)), (std::vector<std::string>{"r0c0", "r0c1", "r0c2", "r0c3", "r0c4"}));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(EndsAt(*Find(g, "r0c" + std::to_string(k))), Column(k + 1)) << "column " << k;
}

TEST_F(SchedulePrinting, PeriodHeading) {
  const struct {
    std::int32_t id, duration;
    const char* heading;
  } cases[] = {
      {Calc::Amortization, 0, "Year"},
      {Calc::Amortization, 1, "Period"},
      {Calc::Annuity, 0, "Period"},
      {Calc::DateSeries, 0, "Period"},
      {Calc::Investments, 0, "Period"},
      {Calc::SinkingFund, 0, "Year"},
      {Calc::ExtraPrincipalPaymentsLoan, 0, "Period"},
  };
  for (const auto& c : cases) {
    printing.printed.clear();
    WMain& w = OpenWith(c.id, true, 3, 1);
    w.values->DurationType = c.duration;
    w.PrintResults();
    const std::vector<std::string> headings = Line(Job(), 702 + InputBlock(Job()));
    ASSERT_FALSE(headings.empty()) << "id " << c.id;
    EXPECT_EQ(headings.front(), c.heading) << "id " << c.id << ", duration type " << c.duration;
  }
}

TEST_F(SchedulePrinting, APercentSignDropsTheBlankAfterIt) {
  WMain& w = OpenWith(Calc::Amortization, true, 3, 1);
  w.DetailField.SetCell(1, 2, "5.25 % ");  // rows and columns from 1
  w.DetailField.SetHeading(2, "Rate % p.a.");
  w.PrintResults();
  EXPECT_NE(Find(Job(), "5.25 %"), nullptr);
  EXPECT_NE(Find(Job(), "Rate %p.a."), nullptr);
}

TEST_F(SchedulePrinting, AHeadingBlockThatEndsTooLowPutsTheFirstRowOnTheNextPage) {
  // The heading row's rule leaves the position at 810 below the input lines (the amortization's
  // five and the blank line after them, 6 x 54); a page 850 pixels high below them takes no row
  // (810 + 54 > 850), while a continuation page, whose heading block ends at 486, takes both.
  constexpr std::int32_t in = 6 * 54;
  printing.chosen.height = 850 + in;
  application.output.pageSetup = printing.chosen;
  WMain& w = OpenWith(Calc::Amortization, true, 3, 2);
  w.PrintResults();
  const RecordingGraphics& g = Job();
  EXPECT_EQ(InputBlock(g), in);
  EXPECT_EQ(Line(g, 702 + in, 1), (std::vector<std::string>{"Year", "Date", "H1", "H2"}));
  EXPECT_EQ(g.sheet, 2);
  EXPECT_EQ(Line(g, 810 + in, 1), std::vector<std::string>{});
  // The second page: the header with its number, "Details (continued)", the headings, the rule
  // and the first row.
  EXPECT_EQ(Line(g, 144, 2), std::vector<std::string>{"Corvex"});
  EXPECT_EQ(Line(g, 216, 2), (std::vector<std::string>{"Loan", "Page: 2 of 2"}));
  EXPECT_EQ(Line(g, 324, 2), std::vector<std::string>{"Details (continued)"});
  EXPECT_EQ(Line(g, 378, 2), (std::vector<std::string>{"Year", "Date", "H1", "H2"}));
  EXPECT_EQ(Line(g, 486, 2), (std::vector<std::string>{"p0", "d0", "r0c1", "r0c2"}));
  EXPECT_EQ(Line(g, 540, 2), (std::vector<std::string>{"p1", "d1", "r1c1", "r1c2"}));
  EXPECT_EQ(Line(g, 216, 1).back(), "Page: 1 of 2");
  int rules = 0;
  for (const auto& l : g.lines) rules += l.sheet == 2 ? 1 : 0;
  EXPECT_EQ(rules, 2);
}

// A column heading wider than its column breaks at its blanks into two lines within the column,
// on the first page and on every continued page: its lines end where the column's figures end,
// the other headings stand on the second line, the rows move down by the added line, and the page
// count counts it. A band of 97 points less the 2-point gap holds 21 characters of 18 pixels.
TEST_F(SchedulePrinting, AHeadingWiderThanItsColumnTakesTwoLinesOnEveryPage) {
  // Below the input lines, page 1 holds the heading block and two rows (918 + 54 <= 972) and page
  // 2 the third: the heading's added line moved it there, as without it the three rows would fill
  // page 1 exactly (810, 864 and 918), and the page count must count that line.
  constexpr std::int32_t in = 6 * 54;
  printing.chosen.height = 972 + in;
  application.output.pageSetup = printing.chosen;
  WMain& w = OpenWith(Calc::Amortization, true, 5, 3);
  w.DetailField.SetHeading(2, "Total paid to the bank so far");
  w.PrintResults();
  const RecordingGraphics& g = Job();
  ASSERT_EQ(InputBlock(g), in);
  const std::vector<std::string> first{"Total paid to the"};
  const std::vector<std::string> second{"Year", "Date", "H1", "bank so far", "H3", "H4"};
  EXPECT_EQ(Line(g, 702 + in, 1), first);
  EXPECT_EQ(Line(g, 756 + in, 1), second);
  EXPECT_EQ(g.lines[3].y1, 810 + in - 18);
  EXPECT_EQ(Line(g, 864 + in, 1), (std::vector<std::string>{"p0", "d0", "r0c1", "r0c2", "r0c3", "r0c4"}));
  EXPECT_EQ(Line(g, 918 + in, 1), (std::vector<std::string>{"p1", "d1", "r1c1", "r1c2", "r1c3", "r1c4"}));
  EXPECT_EQ(Line(g, 324, 2), std::vector<std::string>{"Details (continued)"});
  EXPECT_EQ(Line(g, 378, 2), first);
  EXPECT_EQ(Line(g, 432, 2), second);
  EXPECT_EQ(Line(g, 540, 2), (std::vector<std::string>{"p2", "d2", "r2c1", "r2c2", "r2c3", "r2c4"}));
  EXPECT_EQ(g.sheet, 2);
  EXPECT_EQ(counted.totalPages, 2);
  EXPECT_EQ(Line(g, 216, 1).back(), "Page: 1 of 2");
  for (const char* text : {"Total paid to the", "bank so far", "r0c2"})
    EXPECT_EQ(EndsAt(*Find(g, text)), Column(4)) << text;
}

namespace {
// Counts the sheets of a printout and keeps its page-number texts; draws nothing else.
class PageCounter : public MPrinting::Graphics {
public:
  void SetTextFont(const std::string&) override {}
  void SetTextSize(std::int32_t) override {}
  void SetBold(bool) override {}
  std::int32_t StringWidth(const std::string&) override { return 0; }
  void DrawString(const std::string& text, std::int32_t, std::int32_t) override {
    if (text.rfind("Page: ", 0) == 0) numbers.push_back(text);
  }
  void SetPenHeight(std::int32_t) override {}
  void DrawLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void NextPage() override { ++sheets; }
  int sheets = 1;
  std::vector<std::string> numbers;
};

class CountingPrinting : public MPrinting::PrintingSystem {
public:
  CountingPrinting() { MPrinting::InstallPrintingSystem(this); }
  ~CountingPrinting() override { MPrinting::InstallPrintingSystem(nullptr); }
  bool PageSetupDialog(MPrinting::PrinterSetup&) override { return false; }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    auto g = std::make_unique<Counted>(*this);
    return g;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }
  int sheets = 0;
  std::vector<std::string> numbers;

private:
  class Counted : public PageCounter {
  public:
    explicit Counted(CountingPrinting& into) : into_(into) {}
    ~Counted() override {
      into_.sheets = sheets;
      into_.numbers = numbers;
    }

  private:
    CountingPrinting& into_;
  };
};
}  // namespace

// The page total is the number of pages the printout makes, so that the last page always reads
// "Page: N of N", over schedule lengths, body sizes, resolutions and page heights.
TEST_F(SchedulePrinting, ThePageTotalIsThePagesPrinted) {
  const int rowCounts[] = {1, 2, 17, 1201, 3651, 36501};
  WMain& w = OpenWith(Calc::Amortization, true, 5, 0);
  for (int k = 0; k < 4; ++k) w.BevelButtonResult(k).SetCaption("Result " + std::to_string(k));
  int filled = 0;
  CountingPrinting counting;
  for (int rows : rowCounts) {
    for (; filled < rows; ++filled) {
      w.DetailField.AddRow({"", "1,234,567.89", "12,345.67", "1,234.56", "1,222,222.22"});
      w.DetailPeriodsDates.AddRow({"12/31/2099", std::to_string(filled + 1)});
    }
    for (bool wide : {false, true}) {
      // A cell of 18 characters makes the body 8 points.
      w.DetailField.SetCell(1, 1, wide ? std::string(18, '9') : std::string());  // from 1
      for (std::int32_t dpi : {72, 288, 300, 600, 1200}) {
        for (double inches : {3.0, 10.0, 10.5, 13.5}) {
          // The longest schedules once per body size, to keep the test fast.
          if (rows > 1300 && (dpi != 1200 || inches != 10.0)) continue;
          const auto height = static_cast<std::int32_t>(inches * dpi);
          application.output.pageSetup = MPrinting::PrinterSetup{"", dpi, dpi, 8 * dpi, height};
          w.PrintResults();
          const std::string what = std::to_string(rows) + " rows, " + (wide ? "8" : "9") + " points, " +
                                   std::to_string(dpi) + " dpi, " + std::to_string(height) + " high";
          ASSERT_EQ(static_cast<int>(counting.numbers.size()), counting.sheets) << what;
          const std::string last =
              "Page: " + std::to_string(counting.sheets) + " of " + std::to_string(counting.sheets);
          ASSERT_EQ(counting.numbers.back(), last) << what;
          ASSERT_EQ(counted.totalPages, counting.sheets) << what;
        }
      }
    }
  }
}

TEST_F(SchedulePrinting, CopiesShareTheTotalAndEachStartsAtPageOne) {
  printing.chosen.height = 1200;
  application.output.pageSetup = printing.chosen;
  printing.copies = 2;
  WMain& w = OpenWith(Calc::Amortization, true, 3, 20);
  w.PrintResults();
  const RecordingGraphics& g = Job();
  std::vector<std::string> numbers;
  for (const auto& t : g.texts)
    if (t.text.rfind("Page: ", 0) == 0) numbers.push_back(t.text);
  const int total = counted.totalPages;
  ASSERT_GT(total, 1);
  ASSERT_EQ(static_cast<int>(numbers.size()), 2 * total);
  EXPECT_EQ(g.sheet, 2 * total);
  for (int copy = 0; copy < 2; ++copy)
    for (int p = 1; p <= total; ++p)
      EXPECT_EQ(numbers[static_cast<size_t>(copy * total + p - 1)],
                "Page: " + std::to_string(p) + " of " + std::to_string(total));
}

// A printer that paints from its event loop runs the job a step at a time: no step draws more
// than one page, the page total is known before the first page, and the sheets are those of the
// job drawn at once.
TEST_F(SchedulePrinting, AJobRunInStepsDrawsAPageAStepAndTheSamePagesAsAtOnce) {
  printing.chosen.height = 1200;
  application.output.pageSetup = printing.chosen;
  printing.copies = 2;
  WMain& w = OpenWith(Calc::Amortization, true, 5, 300);
  w.PrintResults();
  const RecordingGraphics atOnce = Job();
  ASSERT_GT(counted.totalPages, 5);
  printing.printed.clear();

  printing.stepwise = true;
  w.PrintResults();
  ASSERT_TRUE(printing.steps);
  ASSERT_NE(printing.live, nullptr);
  EXPECT_TRUE(printing.printed.empty());
  MPrinting::Graphics::Progress progress;
  int steps = 0;
  for (bool more = true; more; ++steps) {
    const int sheet = printing.live->sheet;
    const size_t texts = printing.live->texts.size();
    more = printing.steps(progress);
    ASSERT_LE(printing.live->sheet - sheet, 1) << "step " << steps;
    if (printing.live->texts.size() > texts) {
      ASSERT_EQ(progress.pages, counted.totalPages) << "step " << steps;
    }
  }
  EXPECT_GE(steps, 2 * counted.totalPages);
  printing.steps = nullptr;
  const RecordingGraphics& stepped = Job();
  ASSERT_EQ(stepped.texts.size(), atOnce.texts.size());
  for (size_t k = 0; k < atOnce.texts.size(); ++k) {
    const auto &a = atOnce.texts[k], &b = stepped.texts[k];
    ASSERT_TRUE(a.sheet == b.sheet && a.text == b.text && a.x == b.x && a.y == b.y && a.size == b.size &&
                a.bold == b.bold)
        << "text " << k << ": at once \"" << a.text << "\" sheet " << a.sheet << " at " << a.x << "," << a.y
        << ", in steps \"" << b.text << "\" sheet " << b.sheet << " at " << b.x << "," << b.y;
  }
  ASSERT_EQ(stepped.lines.size(), atOnce.lines.size());
  for (size_t k = 0; k < atOnce.lines.size(); ++k) {
    const auto &a = atOnce.lines[k], &b = stepped.lines[k];
    EXPECT_TRUE(a.sheet == b.sheet && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.pen == b.pen)
        << "line " << k;
  }
}

// From its first step to its end the job holds the window it prints from: no command reaches it
// or changes what it prints meanwhile. A job cancelled or left to finish ends without a word.
TEST_F(SchedulePrinting, TheJobHoldsTheWindowFromItsFirstStepToItsEnd) {
  printing.chosen.height = 1200;
  application.output.pageSetup = printing.chosen;
  printing.stepwise = true;
  for (const bool finish : {false, true}) {
    WMain& w = OpenWith(Calc::Amortization, true, 5, 300);
    EXPECT_FALSE(w.HeldByPrintout());
    w.PrintResults();
    ASSERT_TRUE(printing.steps);
    EXPECT_TRUE(w.HeldByPrintout());
    MPrinting::Graphics::Progress progress;
    if (finish)
      while (printing.steps(progress)) {
      }
    EXPECT_TRUE(w.HeldByPrintout()) << "until the job lets its steps go; finish: " << finish;
    printing.steps = nullptr;
    EXPECT_FALSE(w.HeldByPrintout()) << "finish: " << finish;
    fakes.scheduler.Advance(1);
    EXPECT_TRUE(fakes.alerts.shown.empty()) << "finish: " << finish;
    printing.printed.clear();
  }
}

// Between two steps the window may take a new schedule (one that a calculation started before the
// printout delivers): the job stops there as failed, so that no printout mixes two schedules, and
// once the job has ended the user is told.
TEST_F(SchedulePrinting, AScheduleChangedBetweenStepsStopsTheJobAsFailed) {
  printing.chosen.height = 1200;
  application.output.pageSetup = printing.chosen;
  printing.stepwise = true;
  struct Change {
    const char* what;
    std::function<void(WMain&)> make;
  };
  const Change changes[] = {
      {"a row more",
       [](WMain& w) {
         w.DetailField.AddRow({"r", "1", "2", "3", "4"});
       }},
      {"the details hidden", [](WMain& w) { w.values->DetailShown = false; }},
  };
  for (const Change& change : changes) {
    WMain& w = OpenWith(Calc::Amortization, true, 5, 300);
    w.PrintResults();
    ASSERT_TRUE(printing.steps) << change.what;
    MPrinting::Graphics::Progress progress;
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(printing.steps(progress)) << change.what;
    change.make(w);
    EXPECT_FALSE(printing.steps(progress)) << change.what;
    EXPECT_TRUE(progress.failed) << change.what;
    fakes.scheduler.Advance(1);
    EXPECT_TRUE(fakes.alerts.shown.empty()) << "not while the job's progress may show: " << change.what;
    printing.steps = nullptr;
    fakes.scheduler.Advance(1);
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << change.what;
    EXPECT_EQ(fakes.alerts.shown[0].message, "The printout was stopped.");
    EXPECT_EQ(fakes.alerts.shown[0].explanation,
              "The results or the details it was printing changed while it printed. Print again to print what the "
              "window shows now.");
    fakes.alerts.shown.clear();
    printing.printed.clear();
  }
}
