/*
 * Works out where windows go: it finds the screen that a window's frame overlaps most and clamps
 * the window into that screen's available area. WindowPosition ties the steps together for a
 * stored row: restore or centre, save, then check. The rows of WindowPlaces are the shared state,
 * and the check writes the clamped rectangle back there before applying it. Centring on the main
 * screen and placing near the front window store nothing.
 */
#include "widgets/mwindowstuff.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "platform/kinds.h"
#include "platform/window.h"
#include "widgets/desktop.h"
#include "widgets/platformrequests.h"

OTIntersectionRectangle::OTIntersectionRectangle(const OTRectangle& a, const OTRectangle& b) { CheckRectangles(a, b); }

// The comparisons are strict, so a shared edge counts as meeting: a.right 100 and b.left 100 do
// not rule the pair out, and the area then comes out as 0.
bool OTIntersectionRectangle::Intersecting(const OTRectangle& a, const OTRectangle& b) {
  return !(b.bottom < a.top || a.bottom < b.top || a.right < b.left || b.right < a.left);
}

void OTIntersectionRectangle::CheckRectangles(const OTRectangle& a, const OTRectangle& b) {
  if (!Intersecting(a, b)) {
    code = -1;
    area = 0;
    return;
  }
  code = 0;
  intersection.left = std::max(a.left, b.left);
  intersection.top = std::max(a.top, b.top);
  intersection.right = std::min(a.right, b.right);
  intersection.bottom = std::min(a.bottom, b.bottom);
  // In doubles: two screens' worth of pixels overflow a 32-bit product.
  const double h = std::fabs(static_cast<double>(intersection.bottom) - intersection.top);
  const double w = std::fabs(static_cast<double>(intersection.right) - intersection.left);
  area = platform::CInt32(h * w);
}

namespace MWindowStuff {

namespace {
// Row 0 has no flag and counts as open; an index outside 0 to 2 gives false, which keeps the save
// and restore functions from indexing past the array.
bool RowWindowOpen(const WindowPlaces& places, int n) {
  switch (n) {
    case 0: return true;
    case 1: return places.interestTablesShown;
    case 2: return places.lifeTableNamesShown;
    default: return false;
  }
}

// The screen of the window; the stand-in list always has one, but an empty list from a
// platform that reports none is met with an empty screen rather than a crash.
platform::Screen ScreenOf(const platform::Window& window) {
  auto screens = platform::TheScreens().Screens();
  auto i = static_cast<size_t>(WindowPositionFindScreen(window));
  return i < screens.size() ? screens[i] : platform::Screen{};
}
}  // namespace

std::int32_t WindowPositionFindScreen(const platform::Window& window) {
  OTRectangle frame;
  frame.left = window.Left();
  // The frame takes in the title bar, since Top is that of the content area.
  frame.top = window.Top() - kTitleBarHeight;
  frame.right = window.Left() + window.Width();
  frame.bottom = window.Top() + window.Height();
  auto screens = platform::TheScreens().Screens();
  std::int32_t best = 0, bestArea = 0;
  for (size_t i = 0; i < screens.size(); ++i) {
    OTRectangle s;
    s.left = screens[i].Left;
    s.top = screens[i].Top;
    s.right = screens[i].Left + screens[i].Width;
    s.bottom = screens[i].Top + screens[i].Height;
    OTIntersectionRectangle meet(frame, s);
    // Only a strictly larger area replaces the best. With two screens of width 1920 side by side,
    // a frame from 1800 to 2200 covers 120 columns of the first and 280 of the second, so index 1
    // wins.
    if (meet.area > bestArea) {
      bestArea = meet.area;
      best = static_cast<std::int32_t>(i);
    }
  }
  return best;
}

void WindowPositionSave(WindowPlaces& places, int n, const platform::Window& window) {
  if (!RowWindowOpen(places, n)) return;
  places.windowSize[static_cast<size_t>(n)] = {window.Left(), window.Top(), window.Width(), window.Height()};
}

void WindowPositionRestore(const WindowPlaces& places, int n, platform::Window& window) {
  if (!RowWindowOpen(places, n)) return;
  const auto& row = places.windowSize[static_cast<size_t>(n)];
  window.SetBounds(row[0], row[1], std::max(row[2], window.MinWidth()), row[3]);
}

void WindowPositionCheck(WindowPlaces& places, int n, platform::Window& window) {
  // The range test inside the save only skips the save; this one protects the indexing below.
  if (n < 0 || n > 2) return;
  WindowPositionSave(places, n, window);
  const platform::Screen s = ScreenOf(window);
  auto& row = places.windowSize[static_cast<size_t>(n)];
  std::int32_t& L = row[0];
  std::int32_t& T = row[1];
  std::int32_t& W = row[2];
  std::int32_t& H = row[3];
  // Size comes before position because the position uses it: with an area from 0 to 1920, left
  // 1700 and width 400 give left 1520. A minimum width above the available width pushes left too
  // far, and the test after that brings it back to the area's edge.
  if (s.AvailableWidth < W) W = std::max(s.AvailableWidth, window.MinWidth());
  if (L + W > s.AvailableLeft + s.AvailableWidth) L = s.AvailableLeft + s.AvailableWidth - W;
  if (L < s.AvailableLeft) L = s.AvailableLeft;
  if (s.AvailableHeight < H) H = std::min(s.AvailableHeight, window.MaxHeight());
  if (T + H > s.AvailableTop + s.AvailableHeight) T = s.AvailableTop + s.AvailableHeight - H;
  // Last, so that the title bar stays reachable even when the bottom edge then overhangs.
  if (T < s.AvailableTop + kTitleBarHeight) T = s.AvailableTop + kTitleBarHeight;
  window.SetBounds(L, T, W, H);
}

void CenterOnMainScreen(platform::Window& window, int width, int height, int left, int top) {
  const auto screens = platform::TheScreens().Screens();
  if (!screens.empty()) {
    const platform::Screen& main = screens.front();
    left = main.AvailableLeft + std::max(0, (main.AvailableWidth - width) / 2);
    top = main.AvailableTop + std::max(0, (main.AvailableHeight - height) / 2);
  }
  window.SetBounds(left, top, width, height);
}

void PlaceNearFrontWindow(platform::Window& window) {
  const platform::Window* front = platform::Desktop::Front();
  if (!front || front == &window) {
    CenterOnMainScreen(window, window.Width(), window.Height(), window.Left(), window.Top());
    return;
  }
  constexpr int kBelowFrontTitle = 40;
  const platform::Screen s = ScreenOf(*front);
  int left = front->Left() + (front->Width() - window.Width()) / 2;
  int top = front->Top() + kBelowFrontTitle;
  // The left bound is applied last, so a window wider than the area keeps its left edge visible
  // and overhangs at the right; the top is treated likewise below.
  left = std::max(std::min(left, s.AvailableLeft + s.AvailableWidth - window.Width()), s.AvailableLeft);
  top = std::min(top, s.AvailableTop + s.AvailableHeight - window.Height());
  top = std::max(top, s.AvailableTop + kTitleBarHeight);
  window.SetBounds(left, top, window.Width(), window.Height());
}

void PlaceDialogButtons(const platform::Window& window, platform::PushButton& defaultButton,
                        platform::PushButton& other) {
  // Widths must be settled first, as both positions depend on them: in a 400-pixel window, widths
  // of 80 and 70 give lefts of 300 and 218.
  MCarbonDeclares::CDSetControlOptimumSize(defaultButton);
  MCarbonDeclares::CDSetControlOptimumSize(other);
  defaultButton.SetLeft(window.Width() - defaultButton.Width() - 20);
  other.SetLeft(defaultButton.Left() - other.Width() - 12);
}

void WindowPositionCenterHorizontally(int, platform::Window& window) {
  const platform::Screen s = ScreenOf(window);
  const double left = s.AvailableLeft + (static_cast<double>(s.AvailableWidth) - window.Width()) / 2.0;
  window.SetBounds(platform::CInt32(left), window.Top(), window.Width(), window.Height());
}

void WindowPosition(WindowPlaces& places, int n, platform::Window& window, bool useStored, bool& isInitializing) {
  if (useStored) {
    WindowPositionRestore(places, n, window);
  } else {
    // The flag is cleared here, so later openings without a stored rectangle start from where the
    // window stands; opening from the stored row leaves the flag untouched.
    if (isInitializing) {
      WindowPositionCenterHorizontally(n, window);
      isInitializing = false;
    }
    WindowPositionSave(places, n, window);
  }
  WindowPositionCheck(places, n, window);
}

}  // namespace MWindowStuff
