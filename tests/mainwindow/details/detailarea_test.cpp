// Showing and hiding the details area: the window's height and limits, the remembered details
// height, the position check on a short screen, the column set-up and the recalculation; and
// the two lists made ready for a schedule.
#include <gtest/gtest.h>

#include <string>

#include "app/menubar.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/detailssteps.h"
#include "mainwindow/mainwindowfixture.h"

namespace {

// Fixture with the details steps bound. A test that loops over cases resets the window at the end
// of a round, so each case starts from a window as OpenShown leaves it.
struct DetailArea : ::testing::Test, MainWindowFixture {
  // The window on an installment loan with the details shown, 502 high at (100, 100).
  WMain& OpenShown() {
    WMain& w = Open([](WMainSteps& s) { BindDetailsSteps(s); });
    w.values->Calculation = Calc::Amortization;
    w.values->DetailShown = true;
    w.SetBounds(100, 100, 440, 502);
    log.Clear();
    return w;
  }
  std::string MenuText() { return application.menuBar.Find("CalculationDetail")->Text(); }
};

}  // namespace

// Showing gives the window 327 plus the remembered height, but no less than 502. So 175 gives
// exactly 502, 176 gives 503 and 300 gives 627, while 0 and -34 would give 327 and 293 and are
// raised to 502.
TEST_F(DetailArea, ShowOpensAtTheRememberedDetailsHeightOrTheSmallest) {
  struct Case {
    std::int32_t remembered, height;
  };
  for (const Case c : {Case{175, 502}, Case{-34, 502}, Case{0, 502}, Case{176, 503}, Case{300, 627}}) {
    WMain& w = OpenShown();
    w.DetailShow(false);
    // Set after hiding, because DetailShow(false) overwrites it with the current height less 327.
    w.values->LastDetailHeight = c.remembered;
    w.DetailShow(true);
    EXPECT_EQ(w.Height(), c.height) << "remembered " << c.remembered;
    EXPECT_EQ(w.MinHeight(), 502) << c.remembered;
    // The fake screen: available height 878 below a top of 22.
    EXPECT_EQ(w.MaxHeight(), 856) << c.remembered;
    EXPECT_TRUE(w.values->DetailShown);
    EXPECT_TRUE(w.DetailField.Visible());
    EXPECT_EQ(MenuText(), "Hide Details");
    window.reset();
  }
}

// At a height of 700 hiding remembers 700 - 327 = 373, and showing again adds the 327 back. While
// hidden, the smallest and largest height are both 293, so the window cannot be resized
// vertically.
TEST_F(DetailArea, HideRemembersTheDetailsHeightAndLocksTheWindowAt293) {
  WMain& w = OpenShown();
  w.SetMaxHeight(1600);
  w.SetBounds(100, 100, 440, 700);
  w.DetailShow(false);
  EXPECT_EQ(w.values->LastDetailHeight, 373);
  EXPECT_EQ(w.Height(), 293);
  EXPECT_EQ(w.MinHeight(), 293);
  EXPECT_EQ(w.MaxHeight(), 293);
  EXPECT_EQ(w.values->WindowHeight(), 293);
  EXPECT_FALSE(w.values->DetailShown);
  EXPECT_FALSE(w.DetailField.Visible());
  EXPECT_EQ(MenuText(), "Show Details");
  EXPECT_EQ(log.Count("Calculate"), 0);
  w.DetailShow(true);
  EXPECT_EQ(w.Height(), 700);

  // Hiding while hidden remembers 293 - 327.
  w.DetailShow(false);
  w.DetailShow(false);
  EXPECT_EQ(w.values->LastDetailHeight, -34);
  w.DetailShow(true);
  EXPECT_EQ(w.Height(), 502);
}

TEST_F(DetailArea, HideKeepsTheRows) {
  WMain& w = OpenShown();
  w.DetailSetup(3);
  w.DetailField.SetCell(1, 1, "x");
  w.DetailShow(false);
  EXPECT_EQ(w.DetailField.ListCount(), 3);
  EXPECT_EQ(w.DetailField.GetCell(1, 1), "x");
}

// The heights are 327 plus the remembered values: 850, 800 and 834. Only 850 is above the limit
// and moves up, to 878 - 850 = 28. At exactly 834 the top stays at 100.
TEST_F(DetailArea, AWindowTooHighForTheScreenIsPutBackOnIt) {
  // A usable height of 878: a shown window above 834 is checked.
  desktop.screens.screens = {platform::Screen{0, 0, 1440, 900, 0, 0, 1440, 878}};
  struct Case {
    std::int32_t detailsHeight, height, top;
  };
  for (const Case c : {Case{523, 850, 28}, Case{473, 800, 100}, Case{507, 834, 100}}) {
    WMain& w = OpenShown();
    w.DetailShow(false);
    w.SetBounds(100, 100, 440, 293);
    w.values->LastDetailHeight = c.detailsHeight;
    w.DetailShow(true);
    EXPECT_EQ(w.Height(), c.height) << c.detailsHeight;
    EXPECT_EQ(w.Top(), c.top) << "height " << c.height;
    window.reset();
  }
}

// The order matters: the columns are laid out while the details still count as hidden, then
// DetailShown is set, and the calculation runs before the list becomes visible. Without filled
// inputs the calculation is left out and the rest stays the same.
TEST_F(DetailArea, ShowLaysOutTheColumnsWhileHiddenThenCalculatesWhenTheInputsAreFilled) {
  for (const bool filled : {true, false}) {
    WMain& w = OpenShown();
    w.DetailShow(false);
    w.Steps().InputFilled.Answer(filled);
    // Each flag starts at the opposite of what is expected, so a watch that was not called fails
    // the test.
    bool shownAtChange = true, shownAtCalculate = false, listVisibleAtCalculate = true;
    log.watch = [&](WMain& win, const std::string& call) {
      if (call == "DetailChange()") shownAtChange = win.values->DetailShown;
      if (call == "Calculate()") {
        shownAtCalculate = win.values->DetailShown;
        listVisibleAtCalculate = win.DetailField.Visible();
      }
    };
    log.Clear();
    w.DetailShow(true);
    EXPECT_EQ(log.Count("DetailChange"), 1);
    EXPECT_FALSE(shownAtChange);
    EXPECT_EQ(log.Count("Calculate"), filled ? 1 : 0) << "filled " << filled;
    if (filled) {
      EXPECT_TRUE(shownAtCalculate);
      EXPECT_FALSE(listVisibleAtCalculate);
    }
    // The widths are applied once the details count as shown.
    EXPECT_GT(log.Position("DetailResized", log.Position("DetailChange")), log.Position("DetailChange"));
    EXPECT_EQ(w.DetailsColumnWidth[1], 75);
    EXPECT_EQ(w.DetailField.ColumnWidths(), "75*,80*,80*,80*,80*,");
    log.watch = nullptr;
    window.reset();
  }
}

TEST_F(DetailArea, SetupLeavesExactlyTheGivenNumberOfEmptyRowsInBothLists) {
  struct Case {
    std::int32_t before, rows, after;
  };
  // The cases cover emptying, a negative count treated as 0, shrinking, growing, and starting from
  // empty lists.
  for (const Case c : {Case{4, 0, 0}, Case{4, -2, 0}, Case{4, 2, 2}, Case{1, 6, 6}, Case{0, 3, 3}}) {
    WMain& w = OpenShown();
    for (DetailTable* list : {&w.DetailField, &w.DetailPeriodsDates}) {
      list->AddRows(c.before);
      // The old text shows whether a row was really emptied: with 4 rows before and 2 after, a
      // list that merely dropped its last two would still show it in row 1.
      if (c.before > 0) list->SetCell(1, 1, "old");
    }
    w.DetailSetup(c.rows);
    for (DetailTable* list : {&w.DetailField, &w.DetailPeriodsDates}) {
      EXPECT_EQ(list->ListCount(), c.after) << list->Name() << " from " << c.before << " with " << c.rows;
      for (int r = 1; r <= list->ListCount(); ++r) EXPECT_EQ(list->GetCell(r, 1), "") << list->Name() << " row " << r;
    }
    window.reset();
  }
}
