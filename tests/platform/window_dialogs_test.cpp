// What dialogs rely on in the window model: sheets and their owner, the focus that comes back
// to the opener after a dialog, the keys that no control takes (window KeyDown, default and
// cancel buttons), size limits that apply at once, and the list's scroll position as a property
// with a change notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kinds.h"
#include "platform/window.h"

using namespace platform;

TEST(Sheets, ShowModalWithinNamesTheOwnerAndShowsInFront) {
  Window owner("Owner"), sheet("Sheet");
  sheet.SetFrame(WindowFrame::Sheet);
  std::vector<WindowProp> changes;
  sheet.Changed.Add([&](WindowProp p) { changes.push_back(p); });
  owner.Show();
  sheet.ShowModalWithin(owner);
  EXPECT_EQ(sheet.Owner(), &owner);
  EXPECT_TRUE(sheet.Visible());
  EXPECT_EQ(Desktop::Front(), &sheet);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front(), WindowProp::Owner);  // the owner is known before the sheet shows
  sheet.Close();
  EXPECT_EQ(Desktop::Front(), &owner);
}

TEST(Sheets, ClosingASheetGivesTheInputBackToItsOwner) {
  Window owner("Owner"), other("Other"), sheet("Sheet");
  sheet.SetFrame(WindowFrame::Sheet);
  std::vector<std::string> log;
  owner.Activate.Handle([&] { log.push_back("owner+"); });
  other.Activate.Handle([&] { log.push_back("other+"); });
  owner.Show();
  sheet.ShowModalWithin(owner);
  other.Show();  // the user visits another window, then comes back to the sheet
  sheet.Show();
  log.clear();
  std::vector<Window*> frontWhenHidden;
  sheet.Changed.Add([&](WindowProp p) {
    if (p == WindowProp::Visible) frontWhenHidden.push_back(Desktop::Front());
  });
  sheet.Close();
  EXPECT_EQ(Desktop::Front(), &owner);
  EXPECT_EQ(frontWhenHidden, std::vector<Window*>{&owner}) << "the renderer sees the final order";
  EXPECT_EQ(log, std::vector<std::string>{"owner+"});
}

// The owner of a sheet: a field, the button that opens the sheet and a list. The sheet's work
// disables the button for a moment (as a refill of the owner's list does), which hands the owner's
// focus on to the list; once the sheet closes the button has it again, unless the work chose where
// the focus goes, or the button cannot take it. A window that is no dialog gives nothing back.
TEST(Sheets, TheFocusLostWhileASheetShowedGoesBackToTheOpener) {
  struct Case {
    const char* name;
    WindowFrame frame;
    bool chooses;
    bool stillDisabled;
    const char* focus;
  };
  const Case cases[] = {
      {"a sheet", WindowFrame::Sheet, false, false, "Open"},
      {"a modal window", WindowFrame::Modal, false, false, "Open"},
      {"a work that chose the field", WindowFrame::Sheet, true, false, "Field"},
      {"an opener still disabled", WindowFrame::Sheet, false, true, "List"},
      {"a document window", WindowFrame::Document, false, false, "List"},
  };
  for (const Case& c : cases) {
    Window owner("Owner"), sheet("Sheet");
    TextField& field = owner.Add<TextField>("Field");
    PushButton& open = owner.Add<PushButton>("Open");
    ListBox& list = owner.Add<ListBox>("List");
    field.SetBounds(10, 10, 100, 22);
    open.SetBounds(120, 10, 80, 20);
    list.SetBounds(10, 40, 300, 200);
    sheet.SetFrame(c.frame);
    PushButton& ok = sheet.Add<PushButton>("OK");
    ok.Action.Handle([&] {
      open.SetEnabled(false);
      if (c.chooses) field.SetFocus();
      open.SetEnabled(c.stillDisabled ? false : true);
      sheet.Close();
    });
    owner.Show();
    open.SetFocus();
    if (c.frame == WindowFrame::Sheet)
      sheet.ShowModalWithin(owner);
    else
      sheet.Show();
    ok.Push();
    EXPECT_EQ(Desktop::Front(), &owner) << c.name;
    ASSERT_TRUE(owner.Focus()) << c.name;
    EXPECT_EQ(owner.Focus()->Name(), c.focus) << c.name;
  }
}

TEST(Sheets, EitherWindowMayGoFirst) {
  // An owner that goes leaves its sheets without an owner; a sheet that goes leaves its owner's
  // list (the sanitizer run catches a stale entry).
  auto owner = std::make_unique<Window>("Owner");
  auto first = std::make_unique<Window>("First");
  Window second("Second");
  first->SetOwner(owner.get());
  second.SetOwner(owner.get());
  int ownerNotices = 0;
  second.Changed.Add([&](WindowProp p) { ownerNotices += p == WindowProp::Owner; });
  first.reset();
  owner.reset();
  EXPECT_EQ(second.Owner(), nullptr);
  EXPECT_EQ(ownerNotices, 1);
  second.SetOwner(&second);  // a window is never its own sheet
  EXPECT_EQ(second.Owner(), nullptr);
}

namespace {
struct KeyCase {
  const char* what;
  std::string key;
  bool defaultEnabled;
  bool windowSwallows;
  bool handled;
  int defaultPresses;
  int cancelPresses;
};
}  // namespace

TEST(WindowKeys, KeysNoControlTookGoToTheWindowThenToTheDefaultAndCancelButtons) {
  const KeyCase cases[] = {
      {"Return presses the default button", "\x0D", true, false, true, 1, 0},
      {"Enter presses the default button", "\x03", true, false, true, 1, 0},
      {"Escape presses the cancel button", "\x1B", true, false, true, 0, 1},
      {"a disabled default button takes Return and does nothing", "\x0D", false, false, true, 0, 0},
      {"the window's KeyDown may swallow Return", "\x0D", true, true, true, 0, 0},
      {"another key is the window's alone", "a", true, false, false, 0, 0},
      {"the Delete key is the window's alone", "\x08", true, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    Window w("W");
    auto& hiddenDefault = w.Add<PushButton>("Hidden");
    auto& ok = w.Add<PushButton>("OK");
    auto& cancel = w.Add<PushButton>("Cancel");
    hiddenDefault.SetDefault(true);
    hiddenDefault.SetVisible(false);  // as the Save buttons of panes not shown
    ok.SetDefault(true);
    ok.SetEnabled(c.defaultEnabled);
    cancel.SetCancel(true);
    int hiddenPresses = 0, okPresses = 0, cancelPresses = 0;
    hiddenDefault.Action.Handle([&] { ++hiddenPresses; });
    ok.Action.Handle([&] { ++okPresses; });
    cancel.Action.Handle([&] { ++cancelPresses; });
    std::vector<std::string> seen;
    w.KeyDown.Handle([&](const std::string& key) {
      seen.push_back(key);
      return c.windowSwallows;
    });
    EXPECT_EQ(w.TypeKey(c.key), c.handled) << c.what;
    EXPECT_EQ(seen, std::vector<std::string>{c.key}) << c.what << ": the window's KeyDown runs first, once";
    EXPECT_EQ(okPresses, c.defaultPresses) << c.what;
    EXPECT_EQ(cancelPresses, c.cancelPresses) << c.what;
    EXPECT_EQ(hiddenPresses, 0) << c.what;
  }
}

TEST(WindowKeys, WithoutSuchButtonsReturnAndEscapeAreUnhandled) {
  Window w("W");
  auto& plain = w.Add<PushButton>("Plain");
  int presses = 0;
  plain.Action.Handle([&] { ++presses; });
  EXPECT_FALSE(w.TypeKey("\x0D"));
  EXPECT_FALSE(w.TypeKey("\x1B"));
  EXPECT_EQ(presses, 0);
}

TEST(WindowKeys, ReturnPressesTheDefaultButtonOfThePaneShown) {
  // As the preferences window: every pane has its own Save, the default button.
  Window w("W");
  auto& panel = w.Add<TabPanel>("Pane");
  panel.SetCaptions({"General", "Copy"});
  std::vector<int> pressed;
  for (int pane = 0; pane < 2; ++pane) {
    auto& save = w.Add<PushButton>("Save", pane);
    save.SetDefault(true);
    save.SetPanel(&panel, pane);
    save.Action.Handle([&pressed, pane] { pressed.push_back(pane); });
  }
  w.TypeKey("\x0D");
  panel.SetValue(1);
  w.TypeKey("\x0D");
  EXPECT_EQ(pressed, (std::vector<int>{0, 1}));
}

TEST(WindowKeys, APressThatClosesTheWindowEndsTheKey) {
  Window w("W");
  auto& ok = w.Add<PushButton>("OK");
  auto& other = w.Add<PushButton>("Other");
  ok.SetDefault(true);
  other.SetDefault(true);
  int otherPresses = 0;
  ok.Action.Handle([&] { w.Close(); });
  other.Action.Handle([&] { ++otherPresses; });
  w.Show();
  EXPECT_TRUE(w.TypeKey("\x0D"));
  EXPECT_TRUE(w.IsClosed());
  EXPECT_EQ(otherPresses, 0);  // one press per key
}

namespace {
struct LimitCase {
  const char* what;
  int minW, minH, maxW, maxH;
  int width, height;  // the window's size afterwards, from 300 x 200
  int resized;
};
}  // namespace

TEST(WindowLimits, ANewLimitAppliesAtOnce) {
  const LimitCase cases[] = {
      {"limits around the size keep it", 100, 100, 500, 500, 300, 200, 0},
      {"a lower maximum height shrinks the window", 0, 0, 32000, 150, 300, 150, 1},
      {"a higher minimum width grows it", 400, 0, 32000, 32000, 400, 200, 1},
      {"the minimum holds where it exceeds the maximum", 0, 260, 32000, 240, 300, 260, 1},
      {"a fixed size", 293, 293, 293, 293, 293, 293, 1},
  };
  for (const auto& c : cases) {
    Window w("W");
    w.SetBounds(10, 20, 300, 200);
    int resized = 0, limitNotices = 0;
    w.Resized.Handle([&] { ++resized; });
    w.Changed.Add([&](WindowProp p) { limitNotices += p == WindowProp::Limits; });
    w.SetLimits(c.minW, c.minH, c.maxW, c.maxH);
    EXPECT_EQ(w.Width(), c.width) << c.what;
    EXPECT_EQ(w.Height(), c.height) << c.what;
    EXPECT_EQ(w.Left(), 10) << c.what;
    EXPECT_EQ(resized, c.resized) << c.what;
    EXPECT_EQ(limitNotices, 1) << c.what;
    w.SetLimits(c.minW, c.minH, c.maxW, c.maxH);
    EXPECT_EQ(limitNotices, 1) << c.what << ": the same limits again raise nothing";
  }
}

TEST(WindowLimits, DetailsClosingAndOpeningSequence) {
  // The main window's details step: hiding sets the height, then both limits to 293; showing
  // sets the minimum to 502 first, then a maximum from the screen, then the height.
  Window w("W");
  w.SetLimits(440, 502, 640, 1600);
  w.SetBounds(0, 0, 440, 700);
  w.SetBounds(0, 0, 440, 293);
  w.SetMinHeight(293);
  w.SetMaxHeight(293);
  EXPECT_EQ(w.Height(), 293);
  w.SetMinHeight(502);
  EXPECT_EQ(w.Height(), 502);
  w.SetMaxHeight(978);
  w.SetBounds(0, 0, 440, 800);
  EXPECT_EQ(w.Height(), 800);
  EXPECT_EQ(w.MinHeight(), 502);
  EXPECT_EQ(w.MaxHeight(), 978);
}

TEST(ListScroll, ScrollPositionRaisesANoticeWhenItChanges) {
  ListBox list("List");
  for (int r = 0; r < 10; ++r) list.AddRow({std::to_string(r)});
  int notices = 0;
  list.Changed.Add([&](Prop p) { notices += p == Prop::ScrollPosition; });
  list.SetScrollPosition(5);
  list.SetScrollPosition(5);
  EXPECT_EQ(list.ScrollPosition(), 5);
  EXPECT_EQ(notices, 1);
  list.SetScrollPosition(-3);  // before the first row is the first row
  EXPECT_EQ(list.ScrollPosition(), 0);
  EXPECT_EQ(notices, 2);
}
