// The layout of the result rows: the bounds of the four result buttons in each layout and
// after a resize, with the numbers of the design (a window 520 or 640 wide).
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/notation/notationsteps.h"

namespace {

// The height is left out, so a failure here never points to it. The defaulted comparison covers
// all four members, the visibility too.
struct Bounds {
  int left, top, width;
  bool visible;
  bool operator==(const Bounds&) const = default;
};

// GoogleTest uses this operator to print both sides of a failed comparison. It stands in the
// namespace of Bounds so that the lookup by argument type finds it.
std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "{left " << b.left << ", top " << b.top << ", width " << b.width
             << (b.visible ? ", shown}" : ", hidden}");
}

struct ResultsLayout : ::testing::Test, MainWindowFixture {
  WMain& OpenAt(int width) {
    WMain& w = Open([](WMainSteps& s) { BindNotationSteps(s); });
    // The window gets its width before a layout is chosen, because ResultsSetup computes the
    // columns from it.
    Resize(width);
    return w;
  }
  // The other three bounds are passed back unchanged, so the expected tops hold after a resize as
  // well.
  void Resize(int width) { w().SetBounds(w().Left(), w().Top(), width, w().Height()); }
  Bounds Of(int i) {
    const TBBevelButtonResult& b = w().BevelButtonResult(i);
    return {b.Left(), b.Top(), b.Width(), b.Visible()};
  }
};

TEST_F(ResultsLayout, TwoByTwoSplitsTheWidthIntoColumnsThatShareOnePixelColumn) {
  WMain& w = OpenAt(520);
  w.ResultsSetup(22);
  EXPECT_EQ(w.cv->ResultsShown, 22);
  // The left column covers the pixels -1 to 259 (261 wide) and the right one starts on 259, so
  // they overlap by one. The right one ends at 259 + 262 = 521, one pixel beyond the window, as
  // the left one begins one before it.
  EXPECT_EQ(Of(0), (Bounds{-1, 222, 261, true}));
  EXPECT_EQ(Of(1), (Bounds{-1, 246, 261, true}));
  EXPECT_EQ(Of(2), (Bounds{259, 222, 262, true}));
  EXPECT_EQ(Of(3), (Bounds{259, 246, 262, true}));
}

TEST_F(ResultsLayout, TwoRowsRunFullWidthAndLeaveTheRightColumnWhereItWas) {
  WMain& w = OpenAt(520);
  w.ResultsSetup(22);
  w.ResultsSetup(11);
  // The full width is 520 + 2, one pixel over each edge. Buttons 2 and 3 are only hidden and keep
  // the bounds that layout 22 gave them.
  EXPECT_EQ(Of(0), (Bounds{-1, 222, 522, true}));
  EXPECT_EQ(Of(1), (Bounds{-1, 246, 522, true}));
  EXPECT_EQ(Of(2), (Bounds{259, 222, 262, false}));
  EXPECT_EQ(Of(3), (Bounds{259, 246, 262, false}));
}

TEST_F(ResultsLayout, ThreeRowsMoveTheFirstUpAndHideTheSecond) {
  WMain& w = OpenAt(520);
  w.ResultsSetup(22);
  w.ResultsSetup(3);
  // The rows are 24 apart, so the three tops are 198, 222 and 246. Buttons 2 and 3 move to the
  // left edge and take the places of 0 and 1.
  EXPECT_EQ(Of(0), (Bounds{-1, 198, 522, true}));
  EXPECT_FALSE(Of(1).visible);
  EXPECT_EQ(Of(1).width, 261) << "layout 3 leaves the hidden button's width";
  EXPECT_EQ(Of(2), (Bounds{-1, 222, 522, true}));
  EXPECT_EQ(Of(3), (Bounds{-1, 246, 522, true}));

  // Layout 22 must undo all of that: button 0 comes down again, button 1 reappears and buttons 2
  // and 3 return to the right column.
  w.ResultsSetup(22);
  EXPECT_EQ(Of(0), (Bounds{-1, 222, 261, true}));
  EXPECT_EQ(Of(1), (Bounds{-1, 246, 261, true}));
  EXPECT_EQ(Of(2), (Bounds{259, 222, 262, true}));
}

TEST_F(ResultsLayout, AnUnknownCodeIsStoredAndChangesNothingNorDoesALaterResize) {
  WMain& w = OpenAt(520);
  w.ResultsSetup(22);
  Resize(440);
  // The bounds are taken after the resize, so any refit that it brought about is already in them.
  const Bounds before[] = {Of(0), Of(1), Of(2), Of(3)};
  w.ResultsSetup(0);
  EXPECT_EQ(w.cv->ResultsShown, 0);
  // The stored 0 replaces 22, so the resize step no longer finds a layout that it knows and leaves
  // the buttons alone.
  w.ResultsResized();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Of(i), before[i]) << "button " << i;
}

TEST_F(ResultsLayout, BeforeAnyLayoutAResizeLeavesTheButtons) {
  WMain& w = OpenAt(440);
  const Bounds before[] = {Of(0), Of(1), Of(2), Of(3)};
  w.ResultsResized();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Of(i), before[i]) << "button " << i;
}

TEST_F(ResultsLayout, AResizeFitsTheWidthsOfTheLayoutInForce) {
  WMain& w = OpenAt(520);
  w.ResultsSetup(3);
  Resize(640);
  w.ResultsResized();
  // Button 1 is included although it is hidden: ResultsSetup(3) leaves its width, but a resize
  // sets it to 640 + 2 like the others.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Of(i).width, 642) << "button " << i;
  EXPECT_FALSE(Of(1).visible);

  w.ResultsSetup(22);
  // Going down and up again shows that the widths come from the current window and not from the
  // last ones: at 640 the right column runs from 319 to 641, again one pixel beyond the edge.
  Resize(520);
  Resize(640);
  w.ResultsResized();
  EXPECT_EQ(Of(0), (Bounds{-1, 222, 321, true}));
  EXPECT_EQ(Of(1), (Bounds{-1, 246, 321, true}));
  EXPECT_EQ(Of(2), (Bounds{319, 222, 322, true}));
  EXPECT_EQ(Of(3), (Bounds{319, 246, 322, true}));
}

TEST_F(ResultsLayout, AResizeInTwoRowsKeepsAButtonTheCaptionsHid) {
  WMain& w = OpenAt(520);
  w.ResultsSetup(11);
  // The captions can hide a button that layout 11 shows. The resize may change its width to 602
  // but must not show it again.
  w.BevelButtonResult(0).SetVisible(false);
  Resize(600);
  w.ResultsResized();
  EXPECT_EQ(Of(0), (Bounds{-1, 222, 602, false}));
  EXPECT_FALSE(Of(2).visible);
  EXPECT_FALSE(Of(3).visible);
}

TEST_F(ResultsLayout, AtAnOddWidthTheColumnsStillShareExactlyOnePixelColumn) {
  // An odd width can't be halved evenly. The two sums check the joint and the right edge without
  // fixing which column gets the extra pixel; at 441 the right one must end at 442.
  for (int width : {441, 521, 639}) {
    WMain& w = OpenAt(width);
    w.ResultsSetup(22);
    const Bounds left = Of(0), right = Of(2);
    EXPECT_EQ(left.left + left.width - 1, right.left) << "width " << width;
    EXPECT_EQ(right.left + right.width, width + 1) << "width " << width;
  }
}

TEST_F(ResultsLayout, TheWindowsResizeEndRefitsTheLayout) {
  WMain& w = OpenAt(520);
  w.ResultsSetup(22);
  // ResultsResized isn't called here, so the new bounds can only come from the window's own
  // handling of the resize.
  Resize(640);
  EXPECT_EQ(Of(2), (Bounds{319, 222, 322, true}));
}

}  // namespace
