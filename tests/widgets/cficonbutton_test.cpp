// The lock button: clicks only while enabled, both edges inside, the lock cell on its face, and
// Space, which clicks it as the mouse does.
#include <gtest/gtest.h>

#include "fakemeasure.h"
#include "platform/fakes.h"
#include "widgets/cficonbutton.h"

namespace {
// The pictures are held outside the button, so the fixture loads them anew before a test and
// clears them after it. The fakes are declared before the button, so they exist when it is built
// and outlive it.
struct IconButton : ::testing::Test {
  platform::FakeServices fakes;
  CFIconButton button{"ButtonLock"};
  FakeMeasure measure;
  int actions = 0;
  void SetUp() override {
    LoadPictures::ResetForTesting();
    LoadPictures::SetupPictures();  // the source tree's bundle
    LoadPictures::InitGraphics();
    button.SetBounds(10, 10, 24, 23);
    button.Action.Handle([&] { ++actions; });
  }
  void TearDown() override { LoadPictures::ResetForTesting(); }
  // Press, optionally drag, release.
  void Click(int x, int y, std::vector<std::pair<int, int>> drags = {}) {
    // A refused press ends the click here, so a disabled button gets neither drags nor a release.
    if (!button.HandleMouseDown(5, 5)) return;
    for (auto [dx, dy] : drags) button.HandleMouseDrag(dx, dy);
    button.HandleMouseUp(x, y);
  }
  // Paints afresh, so it shows the state at the time of the call. The round button is the first
  // picture; the lock comes second.
  LoadPictures::Picture Face() { return button.Paint(measure).pictures.at(0).picture; }
};
}  // namespace

TEST_F(IconButton, DisabledButtonIgnoresClicks) {
  EXPECT_FALSE(button.GetEnabled()) << "off until the owner enables it";
  EXPECT_FALSE(button.HandleMouseDown(5, 5));
  EXPECT_FALSE(button.Down());
  EXPECT_EQ(Face(), LoadPictures::ThePictures().OTBRoundButtonDisabled);
  Click(5, 5);
  EXPECT_EQ(actions, 0);
}

TEST_F(IconButton, ReleaseInsideIncludingTheFarEdges) {
  button.SetEnabled(true);
  struct Case {
    // Positions count from the button's own corner, not from its place at 10, 10. With a size of
    // 24 by 23, x = 24 and y = 23 are still inside; x = 25 and y = 24 are not.
    int x, y, actions;
  } cases[] = {{0, 0, 1}, {24, 23, 1}, {12, 23, 1}, {25, 10, 0}, {10, 24, 0}, {-1, 5, 0}};
  for (const auto& c : cases) {
    actions = 0;
    Click(c.x, c.y);
    EXPECT_EQ(actions, c.actions) << "release at " << c.x << ", " << c.y;
    EXPECT_FALSE(button.Down());
  }
}

TEST_F(IconButton, PressedLookFollowsTheDrag) {
  button.SetEnabled(true);
  ASSERT_TRUE(button.HandleMouseDown(5, 5));
  EXPECT_EQ(Face(), LoadPictures::ThePictures().OTBRoundButtonPressed);
  button.HandleMouseDrag(40, 5);
  EXPECT_FALSE(button.Down());
  EXPECT_EQ(Face(), LoadPictures::ThePictures().OTBRoundButton);
  // The press goes on while the mouse is outside, so coming back sets Down again without a new
  // press.
  button.HandleMouseDrag(6, 6);
  EXPECT_TRUE(button.Down());
  button.HandleMouseDrag(40, 40);
  button.HandleMouseUp(40, 40);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(Face(), LoadPictures::ThePictures().OTBRoundButton);
}

TEST_F(IconButton, LockCellOnTheFace) {
  button.SetEnabled(true);
  int repaints = 0;
  button.Changed.Add([&](platform::Prop p) { repaints += p == CustomCanvas::kRepaint; });
  button.SetIcon(1);
  EXPECT_EQ(repaints, 1);
  const auto painting = button.Paint(measure);
  ASSERT_EQ(painting.pictures.size(), 2u);
  const auto& lock = painting.pictures[1];
  // A cell 10 wide on a button 24 wide leaves 7 on either side; its 13 rows out of 23 leave 4
  // above and 6 below.
  EXPECT_EQ(lock.x, 7);
  EXPECT_EQ(lock.y, 4);
  EXPECT_EQ(lock.picture.sourceX, 10) << "the second 10-pixel cell";
  EXPECT_EQ(lock.picture.maskX, 10);
  EXPECT_EQ(lock.picture.width, 10);
  EXPECT_EQ(lock.picture.height, 13);
}

TEST_F(IconButton, PressedReturnsTheNormalLook) {
  button.SetEnabled(true);
  button.HandleMouseDown(5, 5);
  button.Pressed();
  EXPECT_FALSE(button.Down());
}

// The lock is reached by Tab, and Space clicks it while it takes clicks.
TEST_F(IconButton, SpaceClicksTheButtonWhileItTakesClicks) {
  EXPECT_TRUE(button.AcceptsFocus());
  EXPECT_TRUE(button.FocusFromKeysOnly());
  EXPECT_FALSE(button.OperateKey(" ")) << "disabled";
  button.SetEnabled(true);
  EXPECT_FALSE(button.OperateKey("\x0D"));
  EXPECT_FALSE(button.OperateKey("a"));
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(button.OperateKey(" "));
  EXPECT_EQ(actions, 1);
  // The button is still enabled; being hidden is enough to refuse the key, and the count stays at
  // 1.
  button.SetVisible(false);
  EXPECT_FALSE(button.OperateKey(" "));
  EXPECT_EQ(actions, 1);
}
