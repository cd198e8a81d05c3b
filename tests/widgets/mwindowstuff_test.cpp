// Window placement: the screen that shows a window best, and keeping a window inside the
// available area of that screen.
#include <gtest/gtest.h>

#include "platform/window.h"
#include "widgets/desktopfakes.h"
#include "widgets/mwindowstuff.h"

using namespace platform;

namespace {
struct Placement : ::testing::Test {
  FakeDesktopServices desktop;
  Window window{"W"};
  // Both secondary windows open, every row empty.
  WindowPlaces places{{}, true, true};
  void SetUp() override {
    // Two screens side by side; menu bar on the first only.
    desktop.screens.screens = {Screen{0, 0, 1280, 800, 0, 22, 1280, 778},
                               Screen{1280, 0, 1024, 768, 1280, 0, 1024, 768}};
  }
  std::string Bounds() const {
    return std::to_string(window.Left()) + "," + std::to_string(window.Top()) + "," + std::to_string(window.Width()) +
           "," + std::to_string(window.Height());
  }
};
}  // namespace

TEST(Intersection, EdgesAndAreas) {
  struct Case {
    OTRectangle a, b;  // left, right, bottom, top
    int code, area;
  } cases[] = {
      {{0, 10, 10, 0}, {5, 20, 20, 5}, 0, 25},
      {{0, 10, 10, 0}, {10, 20, 10, 0}, 0, 0},   // only an edge shared: they meet with area 0
      {{0, 10, 10, 0}, {11, 20, 10, 0}, -1, 0},  // one pixel apart
      {{0, 10, 10, 0}, {0, 10, 30, 11}, -1, 0},  // below
      {{0, 100, 100, 0}, {20, 30, 30, 20}, 0, 100},
      {{-50000, 50000, 50000, -50000}, {-50000, 50000, 50000, -50000}, 0, INT32_MAX},  // saturates
  };
  for (const auto& c : cases) {
    OTIntersectionRectangle r(c.a, c.b);
    EXPECT_EQ(r.code, c.code) << "a.left " << c.a.left << " b.left " << c.b.left;
    EXPECT_EQ(r.area, c.area) << "a.left " << c.a.left << " b.left " << c.b.left;
  }
  OTIntersectionRectangle none({0, 10, 10, 0}, {11, 20, 10, 0});
  EXPECT_EQ(none.intersection.left + none.intersection.right + none.intersection.top + none.intersection.bottom, 0);
  OTIntersectionRectangle some({0, 10, 10, 0}, {5, 20, 20, 5});
  EXPECT_EQ(some.intersection.left, 5);
  EXPECT_EQ(some.intersection.top, 5);
  EXPECT_EQ(some.intersection.right, 10);
  EXPECT_EQ(some.intersection.bottom, 10);
}

TEST_F(Placement, FindScreenPrefersLargestOverlapAndLowestIndexOnTies) {
  struct Case {
    int left, top, width, height, screen;
  } cases[] = {
      {1080, 100, 400, 300, 0},  // exactly half on each screen (frame includes the title bar)
      {1180, 100, 400, 300, 1},  // mostly on the second screen
      {100, 100, 400, 300, 0},   {5000, 5000, 400, 300, 0},  // on no screen
      {1500, -200, 300, 300, 1},
  };
  for (auto c : cases) {
    window.SetBounds(c.left, c.top, c.width, c.height);
    EXPECT_EQ(MWindowStuff::WindowPositionFindScreen(window), c.screen) << "window " << Bounds();
  }
}

TEST_F(Placement, CheckClampsIntoTheAvailableArea) {
  struct Case {
    int left, top, width, height, minWidth, maxHeight;
    const char* expected;
  } cases[] = {
      {100, 100, 2000, 300, 450, 32000, "0,100,1280,300"},  // wider than the screen
      {100, 100, 400, 300, 1500, 32000, "0,100,1500,300"},  // MinWidth beyond the area: left edge kept
      {1400, 100, 400, 300, 0, 32000, "1400,100,400,300"},  // fits on the second screen
      {5000, 5000, 400, 300, 0, 32000, "880,500,400,300"},  // off every screen: pulled into screen 0
      {100, 32, 400, 300, 0, 32000, "100,44,400,300"},      // 10 below the available top
      {100, 100, 400, 900, 0, 700, "100,100,400,700"},      // taller than the area: MaxHeight
      {100, 100, 400, 900, 0, 32000, "100,44,400,778"},     // taller: the title bar wins
      {1000, 100, 400, 300, 0, 32000, "880,100,400,300"},   // right edge beyond the area
      {1100, 100, 400, 300, 0, 32000, "1280,100,400,300"},  // mostly on the second screen: moved into it
  };
  for (auto c : cases) {
    window.SetMinWidth(c.minWidth);
    window.SetMaxHeight(c.maxHeight);
    window.SetBounds(c.left, c.top, c.width, c.height);
    MWindowStuff::WindowPositionCheck(places, 1, window);
    EXPECT_EQ(Bounds(), c.expected) << "from " << c.left << "," << c.top << "," << c.width << "," << c.height;
    // The clamped rectangle is what the row remembers.
    EXPECT_EQ(places.windowSize[1][0], window.Left());
    EXPECT_EQ(places.windowSize[1][3], window.Height());
  }
}

TEST_F(Placement, RowsOfClosedWindowsAreNeitherSavedNorRestored) {
  places.windowSize[1] = {10, 50, 300, 200};
  places.windowSize[2] = {20, 60, 310, 210};
  places.interestTablesShown = false;
  places.lifeTableNamesShown = false;
  window.SetBounds(400, 400, 500, 500);
  MWindowStuff::WindowPositionSave(places, 1, window);
  EXPECT_EQ(places.windowSize[1], (std::array<std::int32_t, 4>{10, 50, 300, 200}));
  MWindowStuff::WindowPositionRestore(places, 2, window);
  EXPECT_EQ(Bounds(), "400,400,500,500");
  MWindowStuff::WindowPositionSave(places, 7, window);  // no such row
  MWindowStuff::WindowPositionSave(places, -1, window);
  // Check still applies the row's earlier contents.
  MWindowStuff::WindowPositionCheck(places, 1, window);
  EXPECT_EQ(Bounds(), "10,50,300,200");
}

TEST_F(Placement, SaveAndRestoreRoundTripWithMinWidth) {
  window.SetBounds(200, 150, 320, 240);
  MWindowStuff::WindowPositionSave(places, 2, window);
  EXPECT_EQ(places.windowSize[2], (std::array<std::int32_t, 4>{200, 150, 320, 240}));
  window.SetBounds(0, 0, 100, 100);
  window.SetMinWidth(400);
  MWindowStuff::WindowPositionRestore(places, 2, window);
  EXPECT_EQ(Bounds(), "200,150,400,240");
}

TEST_F(Placement, CenterHorizontallyUsesTheAvailableAreaOfItsScreen) {
  window.SetBounds(1300, 70, 401, 300);
  MWindowStuff::WindowPositionCenterHorizontally(0, window);
  EXPECT_EQ(Bounds(), "1591,70,401,300");  // 1280 + (1024 - 401) / 2 = 1591.5, truncated
  window.SetBounds(10, 70, 400, 300);
  MWindowStuff::WindowPositionCenterHorizontally(0, window);
  EXPECT_EQ(Bounds(), "440,70,400,300");
}
