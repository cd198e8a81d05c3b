// The result button: clicks by button type, the inside test without the left column and top
// row, the theme face by state and bevel, and the caption, result, prefix and notation at their
// positions.
#include <gtest/gtest.h>

#include "fakemeasure.h"
#include "platform/window.h"
#include "widgets/tbbevelbuttonresult.h"

namespace {
// Drives a result button in a window through mouse events and inspects what Paint returns, a theme
// face and a list of texts, without drawing on a screen. Clicks go through press, optional drag
// and release, and the fixture counts the actions they raise. Paint measures with FakeMeasure,
// whose fixed character widths make the expected positions computable by hand. Bounds, font and
// action handler are set before the window is shown, because showing it opens the button and fills
// in its defaults.
struct ResultButton : ::testing::Test {
  platform::Window window{"WMain"};
  TBBevelButtonResult& button = window.Add<TBBevelButtonResult>("BevelButtonResult", 0);
  FakeMeasure measure;
  int actions = 0;
  void SetUp() override {
    // Mouse points and painted positions are relative to the button's own corner, so the offset
    // 20, 100 must not turn up in any expected value.
    button.SetBounds(20, 100, 229, 25);
    button.SetTextFont({"SmallSystem", 0});
    button.Action.Handle([&] { ++actions; });
    window.Show();
  }
  void TearDown() override { window.Close(); }
  void Click(int x, int y, bool dragInside = false) {
    // A failed ASSERT here leaves only Click, not the test that called it, so the checks after the
    // call still run.
    ASSERT_TRUE(button.HandleMouseDown(x, y));
    if (dragInside) button.HandleMouseDrag(x, y);
    button.HandleMouseUp(x, y);
  }
};
}  // namespace

TEST_F(ResultButton, OpenSetsDefaults) {
  EXPECT_TRUE(button.ButtonEnabled());
  EXPECT_EQ(button.TBButtonID(), TBBevelButtonResult::kMediumBevel);
  EXPECT_EQ(button.Caption(), "Untitled");
  EXPECT_EQ(button.TextFont().name, "SmallSystem") << "a font given on the form stays";
  platform::Window other("W");
  auto& plain = other.Add<TBBevelButtonResult>("B");
  plain.SetTextFont({"", 0});
  int opens = 0;
  // Attached before Show, as the opening happens there; attached later it would miss it.
  plain.Open.Handle([&] { ++opens; });
  other.Show();
  EXPECT_EQ(plain.TextFont().name, "System");
  EXPECT_EQ(plain.Caption(), "Untitled");
  EXPECT_EQ(opens, 1);
  other.Close();
}

TEST_F(ResultButton, ClicksByButtonType) {
  struct Case {
    int type;
    int clicks;
    int actions;
    bool value;
  } cases[] = {{0, 3, 3, false}, {1, 1, 1, true}, {1, 2, 2, false}, {2, 3, 1, true}, {7, 2, 0, false}};
  // Type 0 acts on each click and keeps its value; type 1 flips its value each time, so two clicks
  // end at false; type 2 acts once, stays on and ignores the next two clicks; type 7 does nothing.
  for (const auto& c : cases) {
    button.ButtonType = c.type;
    // Type 2 leaves the button on, so without this the type 7 case would start from true. The
    // counter is cleared after it, so that only clicks are counted.
    button.SetButtonValue(false);
    actions = 0;
    for (int i = 0; i < c.clicks; ++i) Click(50, 10);
    EXPECT_EQ(actions, c.actions) << "type " << c.type << ", " << c.clicks << " clicks";
    EXPECT_EQ(button.ButtonValue(), c.value) << "type " << c.type << ", " << c.clicks << " clicks";
  }
}

TEST_F(ResultButton, InsideExcludesTheLeftColumnAndTopRow) {
  struct Case {
    int x, y, actions;
  } cases[] = {{0, 10, 0}, {10, 0, 0}, {1, 1, 1}, {228, 24, 1}, {229, 10, 0}, {10, 25, 0}};
  // A press is accepted even at the points outside; the release alone decides. With a width of 229
  // and a height of 25, x counts from 1 to 228 and y from 1 to 24.
  for (const auto& c : cases) {
    actions = 0;
    Click(c.x, c.y);
    EXPECT_EQ(actions, c.actions) << "release at " << c.x << ", " << c.y;
  }
}

// Disabling changes how the button is painted, not whether it responds: a click still raises the
// action.
TEST_F(ResultButton, InactiveLookStillClicks) {
  button.SetButtonEnabled(false);
  Click(50, 10);
  EXPECT_EQ(actions, 1);
}

TEST_F(ResultButton, PressedLookOnlyFromADragInside) {
  ASSERT_TRUE(button.HandleMouseDown(50, 10));
  EXPECT_FALSE(button.ButtonDown());
  EXPECT_EQ(button.Paint(measure).theme->state, 1) << "a press alone draws no pressed face";
  button.HandleMouseDrag(50, 10);
  EXPECT_TRUE(button.ButtonDown());
  EXPECT_EQ(button.Paint(measure).theme->state, 2);
  // 300 is past the width of 229, so the pressed face goes, but the press itself is not given up:
  // the release back at 50 still acts.
  button.HandleMouseDrag(300, 10);
  EXPECT_FALSE(button.ButtonDown());
  button.HandleMouseUp(50, 10);
  EXPECT_EQ(actions, 1) << "the release inside counts without a drag inside";
  EXPECT_FALSE(button.ButtonDown());
}

TEST_F(ResultButton, ThemeFaceByBevelStateAndValue) {
  struct Case {
    int bevel;
    bool enabled, value;
    int kind, state, on;
  } cases[] = {
      {0, true, false, 3, 1, 0},
      {1, true, false, 8, 1, 0},
      {2, false, true, 9, 0, 1},
      {5, true, false, 9, 1, 0},  // an unknown bevel keeps the kind in force
  };
  // The cases share one button and depend on their order: the last expects kind 9 because bevel 2
  // came just before it.
  for (const auto& c : cases) {
    button.BevelSize = c.bevel;
    button.SetButtonEnabled(c.enabled);
    button.SetButtonValue(c.value);
    const auto theme = button.Paint(measure).theme;
    ASSERT_TRUE(theme.has_value());
    EXPECT_EQ(theme->kind, c.kind) << "bevel " << c.bevel;
    EXPECT_EQ(theme->state, c.state) << "bevel " << c.bevel;
    EXPECT_EQ(theme->value, c.on) << "bevel " << c.bevel;
    EXPECT_EQ(theme->adornment, 1);
    // From the control's top left corner to one pixel beyond its width and height.
    EXPECT_EQ(theme->left, 0);
    EXPECT_EQ(theme->top, 0);
    EXPECT_EQ(theme->right, 229);
    EXPECT_EQ(theme->bottom, 25);
  }
}

// Here no valid bevel was set before the unknown one, so the kind is that of the default taken at
// opening, 3, and not 9 as in the table above.
TEST(ResultButtonOpen, UnknownBevelAfterOpenKeepsMedium) {
  platform::Window w("W");
  auto& b = w.Add<TBBevelButtonResult>("B");
  b.BevelSize = 5;
  w.Show();
  FakeMeasure m;
  EXPECT_EQ(b.Paint(m).theme->kind, 3);
  w.Close();
}

// Fake metrics at size 0 of "SmallSystem" (11): ascent 8.8; at 10: 8; at 9: 7.2. Characters are
// 6.6, 6 and 5.4 pixels wide. H = 25, W = 229.
TEST_F(ResultButton, TextsAtTheirPositions) {
  button.SetCaption("Payment");
  button.SetResult("1,234.56");
  button.SetPrefix("n");
  button.SetNotation("12");
  // The order is caption, result, prefix, notation, and positions are cut to whole pixels, so 15.9
  // becomes 15. The notation starts after the prefix as measured at the notation's own size 9: 18
  // + 5.4 + 2 gives 25, where the prefix's drawn width of 6 would give 26.
  const auto texts = button.Paint(measure).texts;
  ASSERT_EQ(texts.size(), 4u);
  struct Expect {
    const char* text;
    double size;
    int x, y;
  } expected[] = {
      {"Payment", 0, 10, 15},    // 12.5 + 4.4 - 1 = 15.9
      {"1,234.56", 0, 166, 15},  // 229 - 8 * 6.6 - 10 = 166.2
      {"n", 10, 18, 13},         // 229 - 211; 12.5 + 4 - 3 = 13.5
      {"12", 9, 25, 18},         // 18 + 5.4 + 2 = 25.4; 12.5 + 3.6 + 2 = 18.1
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].size, expected[i].size) << expected[i].text;
    EXPECT_EQ(texts[i].x, expected[i].x) << expected[i].text;
    EXPECT_EQ(texts[i].y, expected[i].y) << expected[i].text;
    EXPECT_EQ(texts[i].color, 0x000000u) << expected[i].text;
  }
}

TEST_F(ResultButton, IndexPrefixSitsTwoPixelsLower) {
  button.SetResult("5");
  button.SetPrefix("i");
  // The caption was never set, but its default "Untitled" is still painted, so the prefix is third
  // in the list, after caption and result.
  const auto i = button.Paint(measure).texts.at(2);
  button.SetPrefix("n");
  const auto n = button.Paint(measure).texts.at(2);
  // y grows downwards: "n" is at 13 as above, "i" at 15.
  EXPECT_EQ(i.y - n.y, 2);
}

TEST_F(ResultButton, NotationWithoutPrefix) {
  button.SetResult("5");
  button.SetNotation("%");
  const auto texts = button.Paint(measure).texts;
  ASSERT_EQ(texts.size(), 3u);
  // With no prefix to follow, the notation has a fixed place 209 pixels from the right edge, and
  // the absent prefix adds no entry to the list.
  EXPECT_EQ(texts[2].x, 229 - 209);
}

// Black needs both a result and an enabled button: the caption is grey while there is no result,
// and a result on a disabled button leaves both texts grey.
TEST_F(ResultButton, GreyWithoutResultOrWhenInactive) {
  button.SetCaption("Payment");
  auto texts = button.Paint(measure).texts;
  ASSERT_EQ(texts.size(), 1u) << "no result drawn";
  EXPECT_EQ(texts[0].color, TBBevelButtonResult::kGreyText);
  button.SetResult("12.00");
  button.SetButtonEnabled(false);
  texts = button.Paint(measure).texts;
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].color, 0x666666u);
  EXPECT_EQ(texts[1].color, 0x666666u);
}

TEST_F(ResultButton, StoringATextDoesNotRedraw) {
  int redraws = 0;
  // Adds 1 only for the repaint notice; other changes the setters may announce are not counted.
  button.Changed.Add([&redraws](platform::Prop p) { redraws += p == CustomCanvas::kRepaint; });
  button.SetCaption("Payment");
  button.SetResult("12.00");
  button.SetPrefix("j");
  button.SetNotation("12");
  EXPECT_EQ(redraws, 0);
  // Code that sets several texts has to call Refresh afterwards to show them, which costs one
  // redraw for the whole batch.
  button.Refresh();
  EXPECT_EQ(redraws, 1);
}
