// The main window's place: the stored rectangle restored at opening and fitted into the
// available area of the screen that holds the window, on fake screens.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/mainwindowfixture.h"

namespace {

// Holds a window's place as one value, so that a test compares all four numbers in a single
// expectation and a failure shows the whole rectangle.
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};
// GoogleTest finds this operator through the namespace of Rect and prints failed comparisons with
// it; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(left " << r.left << ", top " << r.top << ", width " << r.width << ", height " << r.height << ")";
}

// The main screen of 1440 x 900 with a 22-pixel menu bar, and a screen to its right.
const platform::Screen kMain{0, 0, 1440, 900, 0, 22, 1440, 878};
// Begins at x = 1440, where the main screen ends, and has no menu bar, so its available area
// equals its full area.
const platform::Screen kRight{1440, 0, 1280, 1024, 1440, 0, 1280, 1024};

// Store and Stored go through the saved values while OnScreen reads the window itself, so a test
// can tell a moved window from a saved one.
struct Position : ::testing::Test, MainWindowFixture {
  void Store(const Rect& r) {
    w().values->WindowLeft(r.left);
    w().values->WindowTop(r.top);
    w().values->WindowWidth(r.width);
    w().values->WindowHeight(r.height);
  }
  Rect Stored() {
    return {w().values->WindowLeft(), w().values->WindowTop(), w().values->WindowWidth(), w().values->WindowHeight()};
  }
  Rect OnScreen() { return {w().Left(), w().Top(), w().Width(), w().Height()}; }
};

}  // namespace

TEST_F(Position, TheStoredRectangleIsFittedIntoItsScreen) {
  struct Case {
    const char* what;
    std::vector<platform::Screen> screens;
    bool details;
    Rect stored;
    Rect expected;
  };
  // The expected numbers follow from the available area. Top 44 is 22 of menu bar plus 22 of title
  // bar; left 990 is 1440 - 450; top 398 is 22 + 878 - 502; height 678 is 700 - 22. The window
  // across both screens spans 1300 to 1750, with 140 pixels on the main screen and 310 on the
  // right one, so it moves to 1440.
  const std::vector<Case> cases = {
      {"a window inside the screen stays", {kMain}, false, {100, 200, 450, 502}, {100, 200, 450, 502}},
      {"a top of 0 goes below the menu bar and the title bar", {kMain}, false, {10, 0, 450, 502}, {10, 44, 450, 502}},
      {"a width below 440 is raised at opening", {kMain}, false, {10, 50, 300, 502}, {10, 50, 440, 502}},
      {"a width above the available width takes it, right edge inside",
       {{0, 0, 600, 800, 0, 22, 600, 778}},
       false,
       {100, 50, 640, 502},
       {0, 50, 600, 502}},
      {"never below 440, left edge at the available left",
       {{0, 0, 430, 800, 30, 22, 400, 778}},
       false,
       {100, 50, 500, 502},
       {30, 50, 440, 502}},
      {"the right edge comes back onto the screen", {kMain}, false, {1300, 50, 450, 502}, {990, 50, 450, 502}},
      {"the bottom edge comes back onto the screen", {kMain}, false, {10, 700, 450, 502}, {10, 398, 450, 502}},
      {"with the details shown the height is the available height less the title bar",
       {{0, 0, 1440, 722, 0, 22, 1440, 700}},
       true,
       {10, 50, 450, 800},
       {10, 44, 450, 678}},
      {"a rectangle from a removed screen is fitted into screen 0",
       {kMain},
       false,
       {2000, 300, 450, 502},
       {990, 300, 450, 502}},
      {"a window inside a screen to the right is not moved",
       {kMain, kRight},
       false,
       {1600, 100, 450, 502},
       {1600, 100, 450, 502}},
      {"a window across both screens is fitted to the one that holds most of it",
       {kMain, kRight},
       false,
       {1300, 100, 450, 502},
       {1440, 100, 450, 502}},
  };
  for (const Case& c : cases) {
    // The screens are set before the window opens, so opening and placing see the same ones.
    desktop.screens.screens = c.screens;
    WMain& w = Open();
    w.values->DetailShown = c.details;
    // The values are reached through the window, so storing has to follow Open and come before
    // WindowPosition, which reads them.
    Store(c.stored);
    w.WindowPosition();
    EXPECT_EQ(OnScreen(), c.expected) << c.what;
    // The fitted rectangle must also replace the stored one, not just move the window.
    EXPECT_EQ(Stored(), c.expected) << c.what;
    if (c.details) {
      EXPECT_EQ(w.MaxHeight(), c.screens[0].AvailableHeight - 22) << c.what;
    }
    // Each case gets a new window; the reference w is dead from here on.
    window.reset();
  }
}

TEST_F(Position, AHeightOf293WithTheDetailsHiddenIsKept) {
  // At 293 the window cannot fit under its title bar: from top 44 it ends at 337, past the
  // available bottom of 315. The height must still stay 293.
  for (int available : {293, 300, 878}) {
    desktop.screens.screens = {{0, 0, 1440, available + 22, 0, 22, 1440, available}};
    WMain& w = Open();
    // The limits that the details step gives the window with the details hidden.
    w.SetLimits(w.MinWidth(), 293, w.MaxWidth(), 293);
    w.values->DetailShown = false;
    Store({10, 50, 450, 293});
    w.WindowPosition();
    EXPECT_EQ(w.Height(), 293) << "available height " << available;
    EXPECT_EQ(w.values->WindowHeight(), 293) << "available height " << available;
    EXPECT_GE(w.Top(), 44) << "available height " << available;
    window.reset();
  }
}

TEST_F(Position, AFirstStartStoresTheRectangleTheWindowWasCreatedWith) {
  WMain& w = Open();
  const Rect created = OnScreen();
  // Without this precondition the test could pass through the restoring of a stored rectangle.
  ASSERT_FALSE(w.values->HasWindowPositionData());
  w.WindowPosition();
  EXPECT_TRUE(w.values->HasWindowPositionData());
  EXPECT_EQ(Stored(), created);
  EXPECT_EQ(OnScreen(), created);
  EXPECT_GE(created.top, kMain.AvailableTop + 22);
}

TEST_F(Position, AFirstStartOpensCentredHorizontallyAtTheWidthTheLanguageLayoutGave) {
  desktop.screens.screens = {kMain};
  // The whole window: its language layout widens the form's 440 pixels to the language's
  // minimum width before the window is placed.
  WMain& w = Open([](WMainSteps& s) { BindMainWindowSteps(s); }, WMain::Opening::FirstSetUp);
  ASSERT_TRUE(w.values->HasWindowPositionData());
  // Guards the centring check below: at an unwidened 440 it would hold too, with left 500, and
  // prove nothing about the layout's width.
  ASSERT_GT(w.Width(), 440) << OnScreen();
  // Centred in the 1440 pixels of the main screen at that width, the fraction dropped.
  EXPECT_EQ(w.Left(), (1440 - w.Width()) / 2) << OnScreen();
  EXPECT_EQ(Stored(), OnScreen());
  EXPECT_FALSE(w.isInitializing) << "cleared once the window is placed";
}

TEST_F(Position, ACheckStoresTheRectangleTheUserGaveTheWindow) {
  WMain& w = Open();
  // Differs from the bounds set next, so the final comparison passes only if the check itself
  // stored them.
  Store({10, 50, 450, 502});
  w.SetBounds(200, 150, 500, 560);
  w.WindowPositionCheck();
  EXPECT_EQ(Stored(), (Rect{200, 150, 500, 560}));
}

TEST_F(Position, CentringHorizontallyKeepsTheRestAndStoresNothing) {
  // An odd width, so that halving the free space leaves a fraction.
  desktop.screens.screens = {{0, 0, 1441, 900, 0, 22, 1441, 878}};
  WMain& w = Open();
  Store({10, 50, 450, 502});
  // Top 60 differs from the stored 50, which shows that centring keeps the window's own top and
  // does not reload the stored one.
  w.SetBounds(10, 60, 450, 502);
  w.WindowPositionCenterHorizontally();
  EXPECT_EQ(OnScreen(), (Rect{495, 60, 450, 502})) << "(1441 - 450) / 2 = 495.5, the fraction dropped";
  EXPECT_EQ(Stored(), (Rect{10, 50, 450, 502}));
}
