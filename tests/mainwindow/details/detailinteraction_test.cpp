// The details list's handlers: presses and releases on the heading, the first column switched
// between dates and periods, the date-options sheet on a shift-click, the help tags that pointer
// movement sets, dragged rows, the focus flag and the line under every cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/details/detailssteps.h"
#include "mainwindow/mainwindowfixture.h"
#include "platform/keyboard.h"
#include "widgets/otcolors.h"

namespace {

// The tag tells what the next click will do, so this text belongs to a first column showing
// periods (mode 1) and the two below to one showing dates (mode 0).
const std::string kClickDates = "Click to display dates";
const std::string kClickPeriods = "Click to display periods";
const std::string kClickPeriodsShift = "Click to display periods\rShift-click to set the start date";
const std::string kSelectRows = "Click to select a row, shift-click or command-click to select multiple rows";

// Three columns of 100 pixels: x up to 100 is the first column, above 300 beyond the last.
constexpr int kFirst = 50, kSecond = 150, kBeyond = 320;

// Tests drive the list through its own events and then read the call log, the mode in cv and the
// help tag. A test that loops over cases resets the window at the end of each pass, so that every
// case starts from a newly opened one.
struct DetailInteraction : ::testing::Test, MainWindowFixture {
  // The keyboard state outlives a test, so it is put back to its default here; a shift key left
  // down would change the clicks of the next test.
  ~DetailInteraction() override { platform::Keyboard() = {}; }

  // The window on a calculation with three 100-pixel columns; ShowPeriodsDates only records its
  // mode, as the first column's switch does.
  WMain& OpenOn(std::int32_t id, bool canSwitch = true, std::int32_t shown = 0) {
    WMain& w = Open([](WMainSteps& s) {
      BindDetailsSteps(s);
      // The mode is stored because handlers read it back: a second click or a pointer movement has
      // to find the state that the first click left.
      s.ShowPeriodsDates.Bind([](WMain& win, std::int32_t mode) { win.cv->ShowPeriodsDates = mode; });
    });
    w.values->Calculation = id;
    w.cv->CanShowPeriodsDates = canSwitch;
    w.cv->ShowPeriodsDates = shown;
    w.DetailField.SetColumns(3, "100,100,100");
    // "before" is a marker: a test that still reads it afterwards knows that no handler set a tag.
    w.DetailField.SetHelpTag("before");
    // Cleared last, so that calls logged while the window was opened and set up are not counted.
    log.Clear();
    return w;
  }
  // A press and its release, as the list reports them.
  void Click(WMain& w, int x, int y, bool shift = false, int releaseY = -1) {
    platform::Keyboard().shift = shift;
    // The release is sent only when the press was taken. A negative releaseY means the release is
    // at the height of the press.
    if (w.DetailField.MouseDown(x, y)) w.DetailField.MouseUp(x, releaseY < 0 ? y : releaseY);
    platform::Keyboard().shift = false;
  }
  void Fill(WMain& w, const std::vector<std::vector<std::string>>& rows) {
    for (const auto& r : rows) w.DetailField.AddRow(r);
  }
  // The sheet may not exist yet, so the pointer is tested before IsOpen is asked.
  bool SheetShown(WMain& w) { return w.DateOptions() != nullptr && w.DateOptions()->IsOpen(); }
};

// An 80 by 16 cell that records each line together with the colour in force when it was drawn, so
// a colour set after the line would not count for it.
class FakeCell : public platform::CellGraphics {
public:
  int Width() const override { return 80; }
  int Height() const override { return 16; }
  void SetForeColor(platform::Color c) override { color = c; }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    lines.push_back({x1, y1, x2, y2});
    lineColors.push_back(color);
  }
  platform::Color color = 0;
  std::vector<std::vector<int>> lines;
  std::vector<platform::Color> lineColors;
};

}  // namespace

TEST_F(DetailInteraction, APressDownToTheRowHeightIsTakenFromTheList) {
  WMain& w = OpenOn(Calc::Amortization);
  Fill(w, {{"a", "b", "c"}});
  // The limit is inclusive: 16 still belongs to the heading, and 17 is the first height whose
  // press is left to the list.
  for (const int y : {0, 8, 16}) EXPECT_TRUE(w.DetailField.MouseDown(kFirst, y)) << "y " << y;
  for (const int x : {kSecond, kBeyond}) EXPECT_TRUE(w.DetailField.MouseDown(x, 16)) << "x " << x;
  for (const int y : {17, 40}) EXPECT_FALSE(w.DetailField.MouseDown(kFirst, y)) << "y " << y;
  EXPECT_EQ(w.DetailField.SelCount(), 0);
}

TEST_F(DetailInteraction, OnlyAReleaseOnTheFirstHeadingOfASwitchingCalculationActs) {
  struct Case {
    const char* what;
    bool canSwitch;
    int x, releaseY;
  };
  for (const Case& c :
       {Case{"released below the heading", true, kFirst, 17}, Case{"second column", true, kSecond, 10},
        Case{"beyond the last column", true, kBeyond, 10}, Case{"calculation without the switch", false, kFirst, 10}}) {
    WMain& w = OpenOn(Calc::Amortization, c.canSwitch);
    // The press at 5 is inside the heading in every case, so in the first case it is the release
    // at 17 alone that stops the action. The plain and the shifted click are both tried, since one
    // could switch the column and the other open the sheet.
    Click(w, c.x, 5, false, c.releaseY);
    Click(w, c.x, 5, true, c.releaseY);
    EXPECT_EQ(log.Count("ShowPeriodsDates"), 0) << c.what;
    EXPECT_EQ(w.cv->ShowPeriodsDates, 0) << c.what;
    EXPECT_EQ(w.DetailField.HelpTag(), "before") << c.what;
    EXPECT_FALSE(SheetShown(w)) << c.what;
    window.reset();
  }
}

TEST_F(DetailInteraction, AClickSwitchesTheFirstColumnAndTellsWhatTheNextClickDoes) {
  struct Case {
    std::int32_t id;
    std::string tagWithDates;
  };
  for (const Case& c : {Case{Calc::Amortization, kClickPeriodsShift}, Case{Calc::DateSeries, kClickPeriods}}) {
    WMain& w = OpenOn(c.id);
    Click(w, kFirst, 16);
    // The whole log is compared, so the switch has to come from the release and nothing else may
    // be called. Mode 0 was shown, hence the request for mode 1.
    EXPECT_EQ(log.calls, std::vector<std::string>(
                             {"DetailField_MouseDown(50, 16)", "DetailField_MouseUp(50, 16)", "ShowPeriodsDates(1)"}))
        << "id " << c.id;
    EXPECT_EQ(w.DetailField.HelpTag(), kClickDates) << "id " << c.id;
    // At the left edge, x 0, the click goes from mode 1 back to 0. Only now do the calculations
    // differ: the amortization tag also mentions the shift-click, the date series tag does not.
    Click(w, 0, 3);
    EXPECT_EQ(log.Count("ShowPeriodsDates(0)"), 1) << "id " << c.id;
    EXPECT_EQ(w.cv->ShowPeriodsDates, 0) << "id " << c.id;
    EXPECT_EQ(w.DetailField.HelpTag(), c.tagWithDates) << "id " << c.id;
    // A first column showing neither (no such mode is ever set) is left alone.
    w.cv->ShowPeriodsDates = 2;
    Click(w, kFirst, 3);
    // Counted without an argument, calls for either mode match; the 2 are those of the two earlier
    // clicks.
    EXPECT_EQ(log.Count("ShowPeriodsDates"), 2) << "id " << c.id;
    window.reset();
  }
}

TEST_F(DetailInteraction, AShiftClickWithDatesShownOpensTheDateOptionsAndChangesNothingElse) {
  // The date series opens the sheet too, although its tag does not offer the shift-click.
  for (const std::int32_t id : {Calc::Amortization, Calc::DateSeries}) {
    WMain& w = OpenOn(id);
    w.Show();
    Click(w, kFirst, 5, true);
    EXPECT_TRUE(SheetShown(w)) << "id " << id;
    EXPECT_EQ(log.Count("ShowPeriodsDates"), 0) << "id " << id;
    EXPECT_EQ(w.cv->ShowPeriodsDates, 0) << "id " << id;
    EXPECT_EQ(w.DetailField.HelpTag(), "before") << "id " << id;
    window.reset();
  }
}

TEST_F(DetailInteraction, AShiftClickWithPeriodsShownActsAsAPlainClick) {
  // Shift matters only while dates are shown. Starting from mode 1, the shifted click asks for
  // mode 0 like a plain one.
  WMain& w = OpenOn(Calc::Amortization, true, 1);
  w.Show();
  Click(w, kFirst, 5, true);
  EXPECT_FALSE(SheetShown(w));
  EXPECT_EQ(log.Count("ShowPeriodsDates(0)"), 1);
  EXPECT_EQ(w.DetailField.HelpTag(), kClickPeriodsShift);
}

TEST_F(DetailInteraction, MovingThePointerSetsTheTagOfWhatIsUnderIt) {
  struct Case {
    const char* what;
    std::int32_t id;
    bool canSwitch;
    std::int32_t shown;
    int x, y;
    bool filled;
    std::string tag;
  };
  // Heights 16 and 17 stand on either side of the heading's limit. A heading with nothing to offer
  // keeps the old tag, whereas the rows of an empty list clear it. At height 150 the pointer is
  // below the only row and still gets the row tag, so what counts is that the list has rows.
  const Case cases[] = {
      {"first heading, dates", Calc::Amortization, true, 0, kFirst, 16, false, kClickPeriodsShift},
      {"first heading, dates, date series", Calc::DateSeries, true, 0, kFirst, 0, false, kClickPeriods},
      {"first heading, periods", Calc::Amortization, true, 1, kFirst, 5, false, kClickDates},
      {"first heading, periods, date series", Calc::DateSeries, true, 1, kFirst, 5, false, kClickDates},
      {"first heading, no switch", Calc::Amortization, false, 0, kFirst, 5, true, "before"},
      {"first heading, neither mode", Calc::Amortization, true, 2, kFirst, 5, true, "before"},
      {"second heading", Calc::Amortization, true, 0, kSecond, 5, true, "before"},
      {"beyond the last heading", Calc::Amortization, true, 0, kBeyond, 5, true, "before"},
      {"rows of an empty list", Calc::Amortization, true, 0, kFirst, 17, false, ""},
      {"rows of a filled list", Calc::Amortization, false, 0, kSecond, 17, true, kSelectRows},
      {"below the rows of a filled list", Calc::Amortization, true, 0, kBeyond, 150, true, kSelectRows},
  };
  for (const Case& c : cases) {
    WMain& w = OpenOn(c.id, c.canSwitch, c.shown);
    if (c.filled) Fill(w, {{"a", "b", "c"}});
    w.DetailField.MouseMove(c.x, c.y);
    EXPECT_EQ(w.DetailField.HelpTag(), c.tag) << c.what << " at " << c.x << ", " << c.y;
    EXPECT_EQ(log.Count("ShowPeriodsDates"), 0) << c.what;
    window.reset();
  }
}

TEST_F(DetailInteraction, SelectedRowsDragAsTabSeparatedLinesEndedByCarriageReturns) {
  WMain& w = OpenOn(Calc::Amortization);
  Fill(w, {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
  w.DetailField.SetSelected(0, true);
  w.DetailField.SetSelected(2, true);
  platform::DragItem drag;
  EXPECT_TRUE(w.DetailField.DragRow(drag, 2));
  // Tabs stand only between cells, while every row ends in a line feed, the last one too. Row 1 is
  // not selected and is left out.
  EXPECT_EQ(drag.text, "a\tb\tc\ng\th\ti\n");
  EXPECT_EQ(drag.cursor, platform::MouseCursor::Arrow);

  // The text follows the current column count: with one column, "b", "c", "h" and "i" drop out,
  // and the selection is still that of rows 0 and 2.
  w.DetailField.SetColumns(1, "100");
  platform::DragItem one;
  EXPECT_TRUE(w.DetailField.DragRow(one, 0));
  EXPECT_EQ(one.text, "a\ng\n");
}

TEST_F(DetailInteraction, ADragWithoutSelectedRowsLeavesTheDragAlone) {
  WMain& w = OpenOn(Calc::Amortization);
  Fill(w, {{"a", "b", "c"}});
  // The text is filled in and the cursor left empty beforehand, so that a change to either would
  // show. The handler returns true here as well, so its result does not tell whether it wrote
  // anything.
  platform::DragItem drag{"made by the list", std::nullopt};
  EXPECT_TRUE(w.DetailField.DragRow(drag, 0));
  EXPECT_EQ(drag.text, "made by the list");
  EXPECT_FALSE(drag.cursor.has_value());
}

TEST_F(DetailInteraction, TheFocusFlagIsSetBetweenClearingTheFlagsAndTheirDisplay) {
  WMain& w = OpenOn(Calc::Amortization);
  std::vector<std::string> seen;
  // The watch notes the flag at the moment of each call, which the log alone cannot show; the
  // order of flag and calls is what this test is about.
  log.watch = [&](WMain& win, const std::string& call) {
    seen.push_back(call + (win.DetailField.HasFocus() ? " with the flag" : " without the flag"));
  };
  w.DetailField.GotFocus();
  EXPECT_TRUE(w.DetailField.HasFocus());
  EXPECT_EQ(seen, std::vector<std::string>({"DetailField_GotFocus() without the flag",
                                            "ClearFocusData() without the flag", "DisplayFocusData() with the flag"}));
  seen.clear();
  w.DetailField.LostFocus();
  EXPECT_FALSE(w.DetailField.HasFocus());
  // The flag is still set when the handler is entered and gone when it returns. Losing the focus
  // calls neither ClearFocusData nor DisplayFocusData.
  EXPECT_EQ(seen, std::vector<std::string>({"DetailField_LostFocus() with the flag"}));
}

TEST_F(DetailInteraction, EveryCellGetsALightGreyLineOnItsBottomPixelRowAndKeepsItsBackground) {
  WMain& w = OpenOn(Calc::Amortization);
  // The list has three columns and no rows, so these positions include ones without a cell of
  // their own; the line is drawn regardless of row and column.
  for (const auto& [row, column] : {std::pair{0, 0}, std::pair{7, 4}, std::pair{-1, 2}}) {
    FakeCell g;
    EXPECT_FALSE(w.DetailField.CellBackgroundPaint(g, row, column));
    // The bottom pixel row of a cell 16 high is 16 - 1 = 15, and the line runs from 0 to the full
    // width of 80.
    EXPECT_EQ(g.lines, std::vector<std::vector<int>>({{0, 15, 80, 15}})) << "row " << row << ", column " << column;
    EXPECT_EQ(g.lineColors, std::vector<platform::Color>({0xEBEBEB})) << "row " << row << ", column " << column;
  }
}

TEST_F(DetailInteraction, OpeningRightAlignsTheThirdToFifthColumns) {
  WMain& w = OpenOn(Calc::Amortization);
  w.DetailField.SetColumnCount(5);
  // All columns start out left-aligned, so the handler has to change columns 2 to 4, counted from
  // 0, and leave 0 and 1 as they are.
  for (int c = 0; c < 5; ++c) w.DetailField.SetColumnAlignment(c, platform::Align::Left);
  w.DetailField_Open();
  const std::vector<platform::Align> expected = {platform::Align::Left, platform::Align::Left, platform::Align::Right,
                                                 platform::Align::Right, platform::Align::Right};
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(w.DetailField.ColumnAlignment(c), expected[static_cast<size_t>(c)]) << "column " << c;
}
