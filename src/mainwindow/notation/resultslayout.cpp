/*
 * Positions the four result buttons for a layout code and refits them when the window changes
 * width. ResultsSetup stores the code and ResultsResized reads it back, so a resize follows the
 * last setup; after an unknown code it does nothing.
 */
#include "mainwindow/notation/resultslayout.h"

#include "base/convert.h"
#include "mainwindow/behaviour/wmain.h"

namespace notation {

namespace {

constexpr std::int32_t kTwoRows = 11, kTwoByTwo = 22, kThreeRows = 3;
constexpr std::int32_t kUpperTop = 222, kTopOfThree = 198;

// The left column of layout 22 is Int(w/2 + 1) wide from -1, the right one starts at
// Int(w/2 - 1). Both truncate the half pixel of an odd width, so the left column's last pixel
// column stays the right column's first.
std::int32_t LeftColumnWidth(std::int32_t width) { return platform::CInt32(width / 2.0 + 1); }
// For a width of 401 the left column is 201 wide and covers -1 to 199, and the right one starts at
// 199.
std::int32_t RightColumnLeft(std::int32_t width) { return platform::CInt32(width / 2.0 - 1); }

void FitTwoByTwo(WMain& w) {
  const std::int32_t width = w.Width();
  w.BevelButtonResult(0).SetWidth(LeftColumnWidth(width));
  w.BevelButtonResult(1).SetWidth(LeftColumnWidth(width));
  for (int i : {2, 3}) {
    TBBevelButtonResult& button = w.BevelButtonResult(i);
    button.SetVisible(true);
    button.SetLeft(RightColumnLeft(width));
    // Reaches one pixel past the window: for a width of 401 it is 401 - 199 + 1 = 203 wide,
    // covering 199 to 401.
    button.SetWidth(width - button.Left() + 1);
  }
}

}  // namespace

void ResultsSetup(WMain& w, std::int32_t layout) {
  w.cv->ResultsShown = layout;
  auto& b = w.BevelButtonResult;
  const std::int32_t full = w.Width() + 2;
  switch (layout) {
    case kTwoRows:
      b(0).SetTop(kUpperTop);
      b(0).SetVisible(true);
      b(1).SetVisible(true);
      b(0).SetWidth(full);
      b(1).SetWidth(full);
      b(2).SetVisible(false);
      b(3).SetVisible(false);
      break;
    case kThreeRows:
      b(0).SetWidth(full);
      b(0).SetTop(kTopOfThree);
      b(0).SetVisible(true);
      b(1).SetVisible(false);
      for (int i : {2, 3}) {
        b(i).SetWidth(full);
        // Layout 22 moves these two to the right half, so their left edge has to be put back here.
        b(i).SetLeft(-1);
        b(i).SetVisible(true);
      }
      break;
    case kTwoByTwo:
      b(0).SetTop(kUpperTop);
      b(0).SetVisible(true);
      b(1).SetVisible(true);
      FitTwoByTwo(w);
      break;
    default: break;
  }
}

void ResultsResized(WMain& w) {
  const std::int32_t full = w.Width() + 2;
  switch (w.cv->ResultsShown) {
    case kTwoRows:
      w.BevelButtonResult(0).SetWidth(full);
      w.BevelButtonResult(1).SetWidth(full);
      break;
    case kThreeRows:
      // Includes the hidden button 1, whose width is set again by either layout that shows it.
      for (int i = 0; i < 4; ++i) w.BevelButtonResult(i).SetWidth(full);
      break;
    case kTwoByTwo: FitTwoByTwo(w); break;
    default: break;
  }
}

}  // namespace notation
