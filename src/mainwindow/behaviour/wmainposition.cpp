// The window's place on the screen. The window reopens where the user left it and is never left
// where its title bar or part of its content lies outside the usable area of the screen that
// holds it. The rectangle is the content area in global pixels; a title bar of
// MWindowStuff::kTitleBarHeight pixels stands above it.
//
// The rectangle lives in the document values, which reach their file when the window closes. A
// drag or resize by the user reaches them at the next deactivation, activation, details change
// or close.
#include <algorithm>

#include "base/convert.h"
#include "mainwindow/behaviour/wmain.h"
#include "widgets/desktop.h"
#include "widgets/mwindowstuff.h"

namespace {
// The available area of the screen that shows most of the window (screen 0 when none does).
platform::Screen ScreenOf(const platform::Window& window) {
  const auto screens = platform::TheScreens().Screens();
  const auto index = static_cast<size_t>(MWindowStuff::WindowPositionFindScreen(window));
  return index < screens.size() ? screens[index] : platform::Screen{};
}
}  // namespace

void WMain::WindowPosition() {
  if (values->HasWindowPositionData()) {
    SetBounds(values->WindowLeft(), values->WindowTop(), std::max(values->WindowWidth(), MinWidth()),
              values->WindowHeight());
  } else {
    if (isInitializing) {
      WindowPositionCenterHorizontally();
      isInitializing = false;
    }
    WindowPositionSave();
  }
  WindowPositionCheck();
}

void WMain::WindowPositionSave() {
  values->WindowTop(Top());
  values->WindowLeft(Left());
  values->WindowHeight(Height());
  values->WindowWidth(Width());
}

// The edges are fitted in this order: width, right, left (so that a window wider than the area
// keeps its left edge visible), height, bottom, top (so that the title bar stays below the top
// of the area even when the bottom then passes its lower edge).
void WMain::WindowPositionCheck() {
  const platform::Screen s = ScreenOf(*this);
  const int aT = s.AvailableTop, aL = s.AvailableLeft, aW = s.AvailableWidth, aH = s.AvailableHeight;
  constexpr int titleBar = MWindowStuff::kTitleBarHeight;
  WindowPositionSave();
  CXDocValues& v = *values;
  if (aW < v.WindowWidth()) v.WindowWidth(std::max(aW, MinWidth()));
  if (aL + aW < v.WindowLeft() + v.WindowWidth()) v.WindowLeft(aL + aW - v.WindowWidth());
  if (v.WindowLeft() < aL) v.WindowLeft(aL);
  // With the details hidden the details step has set the limit.
  if (v.DetailShown) SetMaxHeight(aH - titleBar);
  if (aH < v.WindowHeight()) v.WindowHeight(std::min(aH, MaxHeight()));
  if (aT + aH < v.WindowTop() + v.WindowHeight()) v.WindowTop(aT + aH - v.WindowHeight());
  if (v.WindowTop() < aT + titleBar) v.WindowTop(aT + titleBar);
  SetBounds(v.WindowLeft(), v.WindowTop(), v.WindowWidth(), v.WindowHeight());
}

// Nothing is stored.
void WMain::WindowPositionCenterHorizontally() {
  const platform::Screen s = ScreenOf(*this);
  const int left = s.AvailableLeft + platform::CInt32((s.AvailableWidth - Width()) / 2.0);
  SetBounds(left, Top(), Width(), Height());
}
