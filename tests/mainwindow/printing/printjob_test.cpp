// The results printout on a recording surface at 288 dots per inch (4 pixels a point): the page
// frame, the results section, the dialogs that end the command, the copies and the title suffix.
#include <gtest/gtest.h>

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
// Letter-wide printable area: 612 points, so the 500-point block runs from 56 to 556 points,
// 224 to 2224 pixels, with its middle at 306 points.
constexpr std::int32_t kJobLeft = 224, kJobRight = 2224, kMiddle = 1224;

struct ResultsPrinting : ::testing::Test, MainWindowFixture {
  MPrinting::FakePrintingSystem printing;

  void SetUp() override {
    printing.chosen = {"letter", 288, 288, 2448, 3168};
    application.output.pageSetup = printing.chosen;
  }
  WMain& OpenFor(std::int32_t id, const std::string& title) {
    WMain& w = Open([](WMainSteps& s) { BindPrintingSteps(s); });
    w.values->Calculation = id;
    w.CalculationTitle.SetText(title);
    return w;
  }
  void Result(WMain& w, int i, std::string caption, std::string prefix, std::string notation, std::string result) {
    TBBevelButtonResult& b = w.BevelButtonResult(i);
    b.SetCaption(std::move(caption));
    b.SetPrefix(std::move(prefix));
    b.SetNotation(std::move(notation));
    b.SetResult(std::move(result));
  }
  // The one job printed.
  const RecordingGraphics& Job() {
    EXPECT_EQ(printing.printed.size(), 1u);
    return printing.printed.front();
  }
  // The non-empty texts of a job, as "text@x,y" in drawing order.
  static std::vector<std::string> Texts(const RecordingGraphics& g, int sheet = 1) {
    std::vector<std::string> out;
    for (const auto& t : g.texts)
      if (t.sheet == sheet && !t.text.empty())
        out.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y));
    return out;
  }
  static const RecordingGraphics::Text* Find(const RecordingGraphics& g, const std::string& text) {
    for (const auto& t : g.texts)
      if (t.text == text) return &t;
    return nullptr;
  }
};

// Recording widths are half the text size per character: a right-aligned text starts there.
std::string At(const std::string& text, std::int32_t x, std::int32_t y) {
  return text + "@" + std::to_string(x) + "," + std::to_string(y);
}
std::int32_t RightAligned(const std::string& text, std::int32_t size) {
  return kJobRight - static_cast<std::int32_t>(text.size()) * size / 2;
}
}  // namespace

TEST_F(ResultsPrinting, PageFrameHeaderInputAndResults) {
  WMain& w = OpenFor(Calc::Amortization, "Installment Loan");
  Result(w, 0, "Payment:", "P", "1", "1,234.56");
  Result(w, 1, "Interest % paid:", "", "2", "5.5 % ");
  Result(w, 2, "", "", "", "999");  // no caption: nothing of the button prints
  Result(w, 3, "Total:", "T", "3", "");
  w.PrintResults();
  const RecordingGraphics& g = Job();
  // Titles at 12 points (48 pixels, lines of 72), body at 9 (36 pixels, lines of 54); the
  // first baseline half an inch down.
  // The amortization's five input lines with the form's own captions, the first with its
  // notation, then the empty line before "Results".
  const std::vector<std::string> expected = {
      At("Corvex", kJobLeft, 144),
      At("Installment Loan", kJobLeft, 216),
      At("Page: 1 of 1", RightAligned("Page: 1 of 1", 36), 216),
      At("Input", kJobLeft, 324),
      At("line 1", kJobLeft, 432),
      At("j", kMiddle - 18, 432),
      At("x", kMiddle + 4, 440),
      At(" %", RightAligned(" %", 36), 432),
      At("line 2", kJobLeft, 486),
      At("line 3", kJobLeft, 540),
      At("line 4 ", kJobLeft, 594),
      At("line 5", kJobLeft, 648),
      At("Results", kJobLeft, 756),
      At("Payment:", kJobLeft, 864),
      At("P", kMiddle - 18, 864),
      At("1", kMiddle + 4, 872),
      At("1,234.56", RightAligned("1,234.56", 36), 864),
      At("Interest %paid:", kJobLeft, 918),
      At("5.5 %", RightAligned("5.5 %", 36), 918),
      At("Total:", kJobLeft, 972),
  };
  EXPECT_EQ(Texts(g), expected);
  for (const char* bold : {"Corvex", "Installment Loan", "Input", "Results"}) {
    ASSERT_NE(Find(g, bold), nullptr) << bold;
    EXPECT_TRUE(Find(g, bold)->bold) << bold;
  }
  EXPECT_EQ(Find(g, "Corvex")->size, 48);
  EXPECT_EQ(Find(g, "Installment Loan")->size, 48);
  EXPECT_FALSE(Find(g, "Page: 1 of 1")->bold);
  EXPECT_EQ(Find(g, "Page: 1 of 1")->size, 36);
  EXPECT_FALSE(Find(g, "Payment:")->bold);
  EXPECT_EQ(Find(g, "1")->size, 27);  // the notation in three-quarter size
  EXPECT_EQ(g.font, kPrintFont);
  // The rules of the header, "Input" and "Results", each across the block, half a text height
  // above its baseline.
  ASSERT_EQ(g.lines.size(), 3u);
  const std::int32_t ruleY[] = {252, 360, 792};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g.lines[i].x1, kJobLeft) << i;
    EXPECT_EQ(g.lines[i].x2, kJobRight) << i;
    EXPECT_EQ(g.lines[i].y1, ruleY[i]) << i;
    EXPECT_EQ(g.lines[i].y2, ruleY[i]) << i;
  }
  EXPECT_EQ(w.cv->PrintTextSize, 9);
}

TEST_F(ResultsPrinting, OnlyTheFirstTwoButtonsPrintANotationAndOnlyWithAPrefix) {
  WMain& w = OpenFor(Calc::Amortization, "Loan");
  Result(w, 0, "A:", "", "n0", "1");
  Result(w, 1, "B:", "p1", "n1", "2");
  Result(w, 2, "C:", "p2", "n2", "3");
  Result(w, 3, "   ", "p3", "n3", "4");  // blanks are a caption
  w.PrintResults();
  std::vector<std::string> drawn;
  for (const auto& t : Job().texts)
    if (t.y >= 864) drawn.push_back(t.text);
  const std::vector<std::string> expected = {"A:", "1", "B:", "p1", "n1", "2", "C:", "3", "   ", "4"};
  EXPECT_EQ(drawn, expected);
}

TEST_F(ResultsPrinting, NoCaptionsLeaveTheHeadingAndTheRule) {
  WMain& w = OpenFor(Calc::BankHolidays, "Bank Holidays");
  for (int i = 0; i < 4; ++i) Result(w, i, "", "p", "n", "1");
  w.PrintResults();
  const RecordingGraphics& g = Job();
  // "Results" follows the Input rule on the next line.
  EXPECT_EQ(Texts(g).back(), At("Results", kJobLeft, 432));
  EXPECT_EQ(g.lines.size(), 3u);
}

TEST_F(ResultsPrinting, TheBlockIsCentredOnThePrintableWidth) {
  printing.chosen = {"a4", 288, 288, 2380, 3368};  // 595 points: margins at 47 and 547
  application.output.pageSetup = printing.chosen;
  WMain& w = OpenFor(Calc::Amortization, "Loan");
  w.PrintResults();
  const RecordingGraphics& g = Job();
  EXPECT_EQ(Find(g, "Corvex")->x, 47 * 4);
  ASSERT_FALSE(g.lines.empty());
  EXPECT_EQ(g.lines[0].x1, 47 * 4);
  EXPECT_EQ(g.lines[0].x2, 547 * 4);
}

TEST_F(ResultsPrinting, TwoCopiesEachStartAtPageOneOnASheetOfTheirOwn) {
  WMain& w = OpenFor(Calc::Amortization, "Loan");
  printing.copies = 2;
  w.PrintResults();
  const RecordingGraphics& g = Job();
  EXPECT_EQ(g.sheet, 2);
  for (int sheet : {1, 2}) {
    const std::vector<std::string> texts = Texts(g, sheet);
    ASSERT_GE(texts.size(), 3u) << "sheet " << sheet;
    EXPECT_EQ(texts[0], At("Corvex", kJobLeft, 144)) << "sheet " << sheet;
    EXPECT_EQ(texts[2], At("Page: 1 of 1", RightAligned("Page: 1 of 1", 36), 216)) << "sheet " << sheet;
  }
}

TEST_F(ResultsPrinting, OneCopyStartsNoFurtherSheet) {
  WMain& w = OpenFor(Calc::Amortization, "Loan");
  w.PrintResults();
  EXPECT_EQ(Job().sheet, 1);
}

TEST_F(ResultsPrinting, ADialogCancelledPrintsNothing) {
  {
    SCOPED_TRACE("page setup cancelled");
    application.output.pageSetup.reset();
    printing.confirmPageSetup = false;
    OpenFor(Calc::Amortization, "Loan").PrintResults();
    EXPECT_EQ(printing.seenSetups.size(), 1u);
    EXPECT_EQ(printing.printDialogs, 0);
    EXPECT_FALSE(application.output.pageSetup.has_value());
  }
  {
    SCOPED_TRACE("print dialog cancelled");
    printing.confirmPageSetup = true;
    printing.confirmPrint = false;
    w().PrintResults();
    EXPECT_EQ(printing.printDialogs, 1);
    // The page setup made on the way stays for later printouts.
    EXPECT_TRUE(application.output.pageSetup.has_value());
    w().PrintResults();
    EXPECT_EQ(printing.seenSetups.size(), 2u);
    EXPECT_EQ(printing.printDialogs, 2);
  }
  EXPECT_TRUE(printing.printed.empty());
}

TEST_F(ResultsPrinting, ANarrowPagePrintsOnlyWhenTheUserSaysSo) {
  printing.chosen = {"narrow", 288, 288, 1800, 3168};  // 450 points
  application.output.pageSetup = printing.chosen;
  WMain& w = OpenFor(Calc::Amortization, "Loan");
  fakes.alerts.answers = {2};  // Cancel
  w.PrintResults();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation, "The text will not fit on the page!\rDo you want to print anyway?");
  EXPECT_EQ(printing.printDialogs, 0);
  EXPECT_TRUE(printing.printed.empty());
  fakes.alerts.answers = {1};  // OK: the block reaches past both edges
  w.PrintResults();
  EXPECT_EQ(Find(Job(), "Corvex")->x, -25 * 4);
}

TEST_F(ResultsPrinting, FactorsTitleCarriesTheRate) {
  WMain& w = OpenFor(Calc::Factors, "Factors");
  const struct {
    const char* field;
    const char* title;
  } cases[] = {
      {"10", "Factors - 10 %"},   {"7.25", "Factors - 7.25 %"}, {"1,234.5", "Factors - 1234.5 %"},
      {"0.1", "Factors - 0.1 %"}, {"", "Factors - 0 %"},
  };
  for (const auto& c : cases) {
    printing.printed.clear();
    w.FieldInput(0).SetText(c.field);
    w.PrintResults();
    EXPECT_NE(Find(Job(), c.title), nullptr) << "field \"" << c.field << "\", expected " << c.title;
  }
  w.values->Calculation = Calc::Amortization;
  EXPECT_EQ(PrintTitleSuffix(w), "");
}

TEST_F(ResultsPrinting, FactorsTitleUsesTheSystemDecimalSeparator) {
  WMain& w = OpenFor(Calc::Factors, "Factors");
  MGlobalsAndConstants::gDecSep = ",";
  MGlobalsAndConstants::gThouSep = ".";
  w.FieldInput(0).SetText("1.002,5");
  EXPECT_EQ(PrintTitleSuffix(w), " - 1002,5 %");
}
