// The table print job: its dialogs and their cancellation, the counting pass run on the layout
// itself, and the copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes.h"
#include "widgets/mprintingfakes.h"
#include "widgets/printjob.h"

using namespace MPrinting;

namespace {

// Runs whole print jobs against a fake printing system, whose fields answer the dialogs and whose
// recordings are read back afterwards. Run hands RunPrintJob two callbacks, one that counts pages
// and one that draws, and both go through Layout, so a count that disagrees with the sheets drawn
// fails a comparison. The drawing callback copies the page total and top margin into the fixture
// before it lays anything out. Setup, dialog answers, copies and page range must be set before
// Run, which does the whole job in one call.
struct PrintJob : ::testing::Test {
  platform::FakeServices fakes;
  FakePrintingSystem printing;
  std::optional<PrinterSetup> setup;
  int counted = 0;
  // The page total and the top margin of the run's page as the last copy began.
  std::int32_t totalPages = 0;
  std::int32_t marginTop = 0;

  // Rows of one 10-point line under a two-line heading, breaking where a row does not fit.
  static void Layout(PrintPage& page, Graphics& g, bool counting, int rows) {
    page.SetPrintTextProperties(g, "Lucida Grande", 10, false);
    auto heading = [&] {
      page.PrintPageNumber(g);
      page.PrintLine(g);
    };
    // Drawn before the loop, so a job of 0 rows still has one page with its number.
    heading();
    for (int r = 1; r <= rows; ++r) {
      // The check comes before the row is drawn, so a page is begun only when a row is waiting for
      // it; checking after the row could leave a last page with nothing but a heading.
      if (!page.PageHeightOK()) {
        NewPage(page, g, counting);
        heading();
      }
      page.PrintText(g, "Row " + std::to_string(r), 0, false, 1);
    }
  }
  bool Run(int rows) {
    return RunPrintJob(
        setup,
        [&](PrintPage& page) {
          ++counted;
          CountPages(page, [&](PrintPage& run, Graphics& g, bool counting) { Layout(run, g, counting, rows); });
        },
        [&](PrintPage& page, Graphics& g) {
          totalPages = page.totalPages;
          marginTop = page.marginTop;
          Layout(page, g, false, rows);
        });
  }
  // Gives "sheet:text" for the page number lines alone, so a test sees both the sheet drawn on and
  // the number printed there, which differ for copies and page ranges.
  static std::vector<std::string> PageNumbers(const RecordingGraphics& g) {
    std::vector<std::string> out;
    for (const auto& t : g.texts)
      if (t.text.rfind("Page: ", 0) == 0) out.push_back(std::to_string(t.sheet) + ":" + t.text);
    return out;
  }
};

}  // namespace

TEST_F(PrintJob, CancellingAnyDialogPrintsNothing) {
  struct Case {
    const char* what;
    bool hasSetup, confirmSetup, narrowPage, answerPrintAnyway, confirmPrint;
    bool printed;
    size_t setupDialogs;
  } cases[] = {
      {"no setup yet, setup cancelled", false, false, false, false, true, false, 1},
      {"no setup yet, setup confirmed", false, true, false, false, true, true, 1},
      {"setup kept from before: no setup dialog", true, false, false, false, true, true, 0},
      {"print dialog cancelled", true, true, false, false, false, false, 0},
      {"narrow page, print anyway refused", true, true, true, false, true, false, 0},
      {"narrow page, print anyway", true, true, true, true, true, true, 0},
  };
  for (const Case& c : cases) {
    printing.seenSetups.clear();
    printing.printed.clear();
    counted = 0;
    // Cleared so that a case without a setup starts with none, whatever the case before it left.
    setup.reset();
    const PrinterSetup page =
        c.narrowPage ? PrinterSetup{"narrow", 288, 288, 1600, 3024} : PrinterSetup{"letter", 288, 288, 2304, 3024};
    if (c.hasSetup) setup = page;
    printing.chosen = page;
    printing.confirmPageSetup = c.confirmSetup;
    printing.confirmPrint = c.confirmPrint;
    // Answer 1 prints anyway and 2 refuses. The list is assigned, not appended to, so an answer
    // one case leaves unused cannot reach the next.
    fakes.alerts.answers = {c.answerPrintAnyway ? 1 : 2};
    EXPECT_EQ(Run(3), c.printed) << c.what;
    EXPECT_EQ(printing.seenSetups.size(), c.setupDialogs) << c.what;
    EXPECT_EQ(printing.printed.size(), c.printed ? 1u : 0u) << c.what;
    // The counting callback must not have run when a dialog was cancelled, and must have run just
    // once when the job printed.
    EXPECT_EQ(counted, c.printed ? 1 : 0) << c.what;
  }
}

TEST_F(PrintJob, CountingPassDrawsNothingAndGivesThePagesPrinted) {
  // The page holds 2880 / 60 = 48 lines and the heading takes two, leaving 46 for rows; 44 to 47
  // rows therefore try both sides of the first page break.
  setup = PrinterSetup{"letter", 288, 288, 2304, 3024};
  // 10 points at scale 4 is 60 pixels a line; the page holds (3024 - 144) / 60 lines.
  for (int rows : {0, 1, 44, 45, 46, 47, 130}) {
    printing.printed.clear();
    ASSERT_TRUE(Run(rows)) << rows;
    const RecordingGraphics& g = printing.printed.at(0);
    const int sheets = g.texts.empty() ? 0 : g.texts.back().sheet;
    EXPECT_EQ(totalPages, sheets) << rows << " rows";
    const std::vector<std::string> numbers = PageNumbers(g);
    ASSERT_EQ(static_cast<int>(numbers.size()), sheets) << rows << " rows";
    EXPECT_EQ(numbers.back(),
              std::to_string(sheets) + ":Page: " + std::to_string(sheets) + " of " + std::to_string(sheets))
        << rows << " rows";
    // Counting moves down the page as printing does; without a return to the top, the first
    // heading would start lower than the margin.
    EXPECT_EQ(g.texts.front().y, marginTop) << "printing starts at the top after counting";
  }
}

TEST_F(PrintJob, CopiesStartAgainAtPageOneOnANewSheet) {
  setup = PrinterSetup{"letter", 288, 288, 2304, 3024};
  printing.copies = 2;
  ASSERT_TRUE(Run(60));
  // Both copies are in one recording: the sheet goes on to 3 while the page number returns to 1.
  EXPECT_EQ((PageNumbers(printing.printed.at(0))),
            (std::vector<std::string>{"1:Page: 1 of 2", "2:Page: 2 of 2", "3:Page: 1 of 2", "4:Page: 2 of 2"}));
}

TEST_F(PrintJob, APageRangeDrawsOnlyItsPagesWithTheirNumbers) {
  setup = PrinterSetup{"letter", 288, 288, 2304, 3024};
  printing.firstPage = 2;
  printing.lastPage = 3;
  ASSERT_TRUE(Run(170));
  // The skipped first page uses no sheet, so page 2 is on sheet 1, yet the total stays that of the
  // whole printout, 4.
  EXPECT_EQ((PageNumbers(printing.printed.at(0))), (std::vector<std::string>{"1:Page: 2 of 4", "2:Page: 3 of 4"}));
}
