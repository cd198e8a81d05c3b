// The keyboard reaches pop-ups, buttons, check boxes and tab panels: Tab takes them in reading
// order among the fields, the arrow keys choose a focused pop-up's row or a focused tab panel's
// tab, Space presses a focused button and toggles a focused check box, and the keys of a tabbed
// dialog (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Down, Ctrl+Page Up) turn its panes. Tab never
// reaches a control that lies outside its window, and Return on a list's row opens the row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/kinds.h"
#include "platform/window.h"

using namespace platform;

namespace {

// A small dialog: two fields in tab order, a pop-up in the caption of the second field, a
// pop-up beside the first, and Cancel and OK at the bottom (Cancel left of OK, created after it).
//
//   y 10   [Choose ▾]                     [A      ] [Unit ▾]
//   y 40   [Per ▾] caption                [B      ]
//   y 90                                   [Cancel] [OK]
struct KeysDialog {
  Window window{"W"};
  TextField& a = window.Add<TextField>("A");
  TextField& b = window.Add<TextField>("B");
  PopupMenu& unit = window.Add<PopupMenu>("Unit");
  PopupMenu& per = window.Add<PopupMenu>("Per");
  PopupMenu& choose = window.Add<PopupMenu>("Choose");
  PushButton& ok = window.Add<PushButton>("OK");
  PushButton& cancel = window.Add<PushButton>("Cancel");
  KeysDialog() {
    a.SetBounds(200, 10, 80, 22);
    b.SetBounds(200, 40, 80, 22);
    unit.SetBounds(290, 11, 60, 18);
    per.SetBounds(10, 42, 60, 18);
    choose.SetBounds(10, 10, 100, 20);
    ok.SetBounds(290, 90, 60, 20);
    cancel.SetBounds(200, 90, 80, 20);
    a.SetTabIndex(0);
    b.SetTabIndex(1);
    window.Show();
  }
  // The names of the controls that Tab (or Shift+Tab) visits from the first field, once round.
  std::string Cycle(bool backwards = false) {
    a.SetFocus();
    std::string names = "A";
    for (int i = 0; i < 20; ++i) {
      window.FocusNext(backwards);
      if (window.Focus() == &a || !window.Focus()) break;
      names += " " + window.Focus()->Name();
    }
    return names;
  }
};

}  // namespace

TEST(FocusKeys, TabTakesPopupsAndButtonsInReadingOrder) {
  struct Case {
    const char* name;
    std::function<void(KeysDialog&)> change;
    bool backwards;
    const char* cycle;
  };
  const Case cases[] = {
      {"forwards", [](KeysDialog&) {}, false, "A Unit Per B Cancel OK Choose"},
      {"backwards", [](KeysDialog&) {}, true, "A Choose OK Cancel B Per Unit"},
      {"a disabled button and a hidden pop-up are passed over",
       [](KeysDialog& d) {
         d.cancel.SetEnabled(false);
         d.per.SetVisible(false);
       },
       false, "A Unit B OK Choose"},
      {"a pop-up out of the Tab cycle is passed over", [](KeysDialog& d) { d.unit.SetTabStop(false); }, false,
       "A Per B Cancel OK Choose"},
      // Tab indexes left from another layout give way to the places the fields have now.
      {"fields follow their places, not their tab indexes",
       [](KeysDialog& d) {
         d.a.SetTabIndex(1);
         d.b.SetTabIndex(0);
       },
       false, "A Unit Per B Cancel OK Choose"},
      {"a field moved to another row moves in the cycle",
       [](KeysDialog& d) {
         d.a.SetBounds(200, 60, 80, 22);
         d.b.SetBounds(200, 10, 80, 22);
       },
       false, "A Cancel OK Choose B Unit Per"},
      // What the layout puts outside the 400 x 300 window, or gives no size, cannot be seen.
      {"a pop-up above the top edge is passed over", [](KeysDialog& d) { d.unit.SetBounds(290, -42, 60, 18); }, false,
       "A Per B Cancel OK Choose"},
      {"a pop-up left of the left edge is passed over", [](KeysDialog& d) { d.per.SetBounds(-60, 42, 60, 18); }, false,
       "A Unit B Cancel OK Choose"},
      {"a pop-up beyond the right edge is passed over", [](KeysDialog& d) { d.unit.SetBounds(400, 11, 60, 18); }, false,
       "A Per B Cancel OK Choose"},
      {"a button below the bottom edge is passed over", [](KeysDialog& d) { d.ok.SetBounds(290, 300, 60, 20); }, false,
       "A Unit Per B Cancel Choose"},
      {"a button without a width is passed over", [](KeysDialog& d) { d.cancel.SetWidth(0); }, false,
       "A Unit Per B OK Choose"},
      {"a pop-up without a height is passed over", [](KeysDialog& d) { d.choose.SetHeight(0); }, false,
       "A Unit Per B Cancel OK"},
      {"a field below the bottom edge is passed over", [](KeysDialog& d) { d.b.SetBounds(200, 310, 80, 22); }, false,
       "A Unit Per Cancel OK Choose"},
      {"a pop-up partly in sight is reached", [](KeysDialog& d) { d.unit.SetBounds(380, 11, 60, 18); }, false,
       "A Unit Per B Cancel OK Choose"},
  };
  for (const Case& c : cases) {
    KeysDialog d;
    c.change(d);
    EXPECT_EQ(d.Cycle(c.backwards), c.cycle) << c.name;
  }
}

TEST(FocusKeys, WithNothingFocusedTabStartsInTheFirstField) {
  KeysDialog d;
  d.window.ClearFocus();
  d.window.FocusNext();
  EXPECT_EQ(d.window.Focus(), &d.a);  // not the pop-up before it
  // Without fields: the first pop-up or button.
  d.a.SetVisible(false);
  d.b.SetEnabled(false);
  d.window.ClearFocus();
  d.window.FocusNext();
  EXPECT_EQ(d.window.Focus(), &d.choose);
}

TEST(FocusKeys, AFieldThatHidesHandsTheFocusToAFieldNotToAPopup) {
  KeysDialog d;
  d.a.SetFocus();
  d.a.SetVisible(false);  // Unit and Per come before B in the Tab cycle
  EXPECT_EQ(d.window.Focus(), &d.b);
  d.b.SetEnabled(false);  // no field is left
  EXPECT_EQ(d.window.Focus(), nullptr);
}

TEST(FocusKeys, NeitherOpeningNorHandingOnFocusesAFieldOutOfSight) {
  KeysDialog d;
  d.a.SetBounds(200, -30, 80, 22);
  d.window.ClearFocus();
  d.window.FocusNext();
  EXPECT_EQ(d.window.Focus(), &d.b);
  d.a.SetBounds(200, 10, 80, 22);
  d.a.SetFocus();
  d.b.SetBounds(500, 40, 80, 22);
  d.a.SetVisible(false);
  EXPECT_EQ(d.window.Focus(), nullptr);
}

TEST(FocusKeys, InSightMeansSomeOfTheControlInsideTheWindow) {
  Window w("W");
  w.SetBounds(100, 100, 300, 200);
  PopupMenu& p = w.Add<PopupMenu>("P");
  struct Case {
    int left, top, width, height;
    bool inSight;
  };
  const Case cases[] = {
      {0, 0, 300, 200, true},    {-5, 18, 310, 205, true}, {299, 199, 10, 10, true}, {-9, -9, 10, 10, true},
      {244, -42, 40, 18, false}, {300, 10, 40, 18, false}, {10, 200, 40, 18, false}, {-40, 10, 40, 18, false},
      {10, -18, 40, 18, false},  {10, 10, 0, 18, false},   {10, 10, 40, 0, false},   {10, 10, -4, 18, false},
  };
  for (const Case& c : cases) {
    p.SetBounds(c.left, c.top, c.width, c.height);
    EXPECT_EQ(w.InSight(p), c.inSight) << c.left << "," << c.top << " " << c.width << "x" << c.height;
  }
}

// A list whose owner opens a row on a double-click: Return and Enter on a row open it the same
// way, the row becoming the only one selected first.
TEST(FocusKeys, ReturnOrEnterOnARowOpensItAsADoubleClickDoes) {
  struct Case {
    const char* name;
    std::string key;
    int row;
    bool handled, enabled, visible;
    bool taken;
  };
  const Case cases[] = {
      {"Return on a row", "\x0D", 2, true, true, true, true},
      {"Enter on a row", "\x03", 0, true, true, true, true},
      {"Space", " ", 2, true, true, true, false},
      {"a letter", "a", 2, true, true, true, false},
      {"no row", "\x0D", -1, true, true, true, false},
      {"past the last row", "\x0D", 4, true, true, true, false},
      {"a list that opens nothing", "\x0D", 2, false, true, true, false},
      {"a disabled list", "\x0D", 2, true, false, true, false},
      {"a hidden list", "\x0D", 2, true, true, false, false},
  };
  for (const Case& c : cases) {
    Window w("W");
    ListBox& list = w.Add<ListBox>("List");
    list.SetBounds(10, 10, 200, 100);
    list.SetMultipleSelection(true);
    for (const char* text : {"a", "b", "c", "d"}) list.AddRow({text});
    list.SetSelected(0, true);
    list.SetSelected(3, true);
    std::vector<int> opened;
    if (c.handled) list.DoubleClick.Handle([&] { opened.push_back(list.ListIndex()); });
    list.SetEnabled(c.enabled);
    list.SetVisible(c.visible);
    EXPECT_EQ(list.OperateRowKey(c.key, c.row), c.taken) << c.name;
    EXPECT_EQ(opened, c.taken ? std::vector<int>{c.row} : std::vector<int>{}) << c.name;
    EXPECT_EQ(list.SelCount(), c.taken ? 1 : 2) << c.name;
  }
  // Without a row of its own, the first selected row.
  Window w("W");
  ListBox& list = w.Add<ListBox>("List");
  list.AddRow({"a"});
  list.AddRow({"b"});
  int opened = 0;
  list.DoubleClick.Handle([&] { ++opened; });
  EXPECT_FALSE(list.OperateKey("\x0D"));
  list.SetListIndex(1);
  EXPECT_TRUE(list.OperateKey("\x0D"));
  EXPECT_EQ(opened, 1);
}

TEST(FocusKeys, TheKeysOfAFocusedPopupChooseItsRows) {
  struct Case {
    int from;
    const char* key;
    bool taken;
    int to;
    int changes;
  };
  // Rows: 0 "Monthly", 1 "-", 2 "Quarterly", 3 "Annual".
  const char* up = "\x1E";
  const char* down = "\x1F";
  const Case cases[] = {
      {0, down, true, 2, 1},     // the separator is passed over
      {2, up, true, 0, 1},       //
      {2, down, true, 3, 1},     //
      {3, down, true, 3, 0},     // the last row stays
      {0, up, true, 0, 0},       // the first row stays
      {-1, down, true, 0, 1},    // nothing chosen: the first row
      {-1, up, true, 3, 1},      // nothing chosen: the last row
      {0, " ", false, 0, 0},     // Space opens the list: the renderer's
      {0, "\x1D", false, 0, 0},  // Right is the window's
      {3, "\x01", true, 0, 1},   // Home and Page Up: the first row
      {3, "\x0B", true, 0, 1},   //
      {0, "\x04", true, 3, 1},   // End and Page Down: the last row
      {0, "\x0C", true, 3, 1},   //
      {0, "a", true, 3, 1},      // a letter: the next row that begins with it
      {0, "Q", true, 2, 1},      // in either case
      {2, "m", true, 0, 1},      // going round to the first
      {0, "m", true, 0, 0},      // the row itself, when no other begins with it
      {2, "z", true, 2, 0},      // none begins with it: nothing changes
      {-1, "q", true, 2, 1},     //
  };
  for (const Case& c : cases) {
    KeysDialog d;
    for (const char* row : {"Monthly", "-", "Quarterly", "Annual"}) d.per.AddRow(row);
    d.per.SetListIndex(c.from);
    int changes = 0;
    d.per.Change.Handle([&] { ++changes; });
    d.per.SetFocus();
    EXPECT_EQ(d.per.OperateKey(c.key), c.taken) << c.from << " key " << int(c.key[0]);
    EXPECT_EQ(d.per.ListIndex(), c.to) << c.from << " key " << int(c.key[0]);
    EXPECT_EQ(changes, c.changes) << c.from << " key " << int(c.key[0]);
  }
}

TEST(FocusKeys, SpacePressesAFocusedButtonOrTriangleOnce) {
  KeysDialog d;
  DisclosureTriangle& details = d.window.Add<DisclosureTriangle>("Details");
  int pressed = 0, toggled = 0;
  d.ok.Action.Handle([&] { ++pressed; });
  details.Action.Handle([&] { ++toggled; });
  d.ok.SetFocus();
  EXPECT_TRUE(d.ok.OperateKey(" "));
  EXPECT_FALSE(d.ok.OperateKey("\x0D"));  // Return is the window's: its default button
  EXPECT_FALSE(d.ok.OperateKey("x"));
  EXPECT_EQ(pressed, 1);
  details.SetFocus();
  EXPECT_TRUE(details.OperateKey(" "));
  EXPECT_TRUE(details.Value());
  EXPECT_EQ(toggled, 1);
  // A disabled button takes no key.
  d.ok.SetEnabled(false);
  EXPECT_FALSE(d.ok.OperateKey(" "));
  EXPECT_EQ(pressed, 1);
}

TEST(FocusKeys, OnlyTheKeyboardFocusesPopupsAndButtons) {
  // Fields and lists take the focus from a click too; pop-ups, buttons and triangles from Tab only.
  Window w{"W"};
  for (Control* c : std::initializer_list<Control*>{&w.Add<TextField>("T"), &w.Add<ListBox>("L")}) {
    EXPECT_TRUE(c->AcceptsFocus()) << c->Name();
    EXPECT_FALSE(c->FocusFromKeysOnly()) << c->Name();
  }
  for (Control* c :
       std::initializer_list<Control*>{&w.Add<PopupMenu>("P"), &w.Add<PushButton>("B"), &w.Add<DisclosureTriangle>("D"),
                                       &w.Add<CheckBox>("C"), &w.Add<TabPanel>("Tabs")}) {
    EXPECT_TRUE(c->AcceptsFocus()) << c->Name();
    EXPECT_TRUE(c->FocusFromKeysOnly()) << c->Name();
  }
  for (Control* c : std::initializer_list<Control*>{&w.Add<Label>("La"), &w.Add<Separator>("S")})
    EXPECT_FALSE(c->AcceptsFocus()) << c->Name();
}

TEST(FocusKeys, SpaceTogglesAFocusedCheckBox) {
  KeysDialog d;
  CheckBox& check = d.window.Add<CheckBox>("Check");
  check.SetBounds(10, 70, 200, 18);
  int actions = 0;
  check.Action.Handle([&] { ++actions; });
  d.a.SetFocus();
  d.window.FocusNext();  // Unit
  d.window.FocusNext();  // Per
  d.window.FocusNext();  // B
  d.window.FocusNext();
  ASSERT_EQ(d.window.Focus(), &check);  // below the fields, above the buttons
  EXPECT_TRUE(check.OperateKey(" "));
  EXPECT_TRUE(check.Value());
  EXPECT_TRUE(check.OperateKey(" "));
  EXPECT_FALSE(check.Value());
  EXPECT_EQ(actions, 2);
  EXPECT_FALSE(check.OperateKey("\x0D"));  // Return is the window's: its default button
  EXPECT_FALSE(check.OperateKey("x"));
  check.SetEnabled(false);
  EXPECT_FALSE(check.OperateKey(" "));
  EXPECT_FALSE(check.Value());
  EXPECT_EQ(actions, 2);
}

namespace {

// A tabbed dialog: a tab panel over the whole window with three panes, a check box on each of
// the first two, a pop-up on the third (all three in one place), and OK lying on no pane, below
// them and further left.
//
//   y 10   [One|Two|Three]
//   y 50                [x] Check0 (pane 0) / [x] Check1 (pane 1) / [Pick ▾] (pane 2)
//   y 200    [OK]
struct TabbedDialog {
  Window window{"W"};
  TabPanel& tabs = window.Add<TabPanel>("Tabs");
  CheckBox& check0 = window.Add<CheckBox>("Check0");
  CheckBox& check1 = window.Add<CheckBox>("Check1");
  PopupMenu& pick = window.Add<PopupMenu>("Pick");
  PushButton& ok = window.Add<PushButton>("OK");
  int changes = 0;
  TabbedDialog() {
    tabs.SetBounds(-4, 10, 400, 220);
    tabs.SetCaptions({"One", "Two", "Three"});
    check0.SetBounds(200, 50, 150, 18);
    check1.SetBounds(200, 50, 150, 18);
    pick.SetBounds(200, 50, 100, 18);
    ok.SetBounds(20, 200, 80, 20);
    check0.SetPanel(&tabs, 0);
    check1.SetPanel(&tabs, 1);
    pick.SetPanel(&tabs, 2);
    tabs.Change.Handle([this] { ++changes; });
    window.Show();
  }
  ~TabbedDialog() { Keyboard() = {}; }
  TabbedDialog(const TabbedDialog&) = delete;
  TabbedDialog& operator=(const TabbedDialog&) = delete;
  // A key typed with Ctrl (and Shift) held, as the window takes it.
  bool Ctrl(const char* key, bool shift = false) {
    Keyboard() = {};
    Keyboard().command = true;
    Keyboard().shift = shift;
    const bool taken = window.TypeKey(key);
    Keyboard() = {};
    return taken;
  }
};

}  // namespace

TEST(FocusKeys, TabReachesATabPanelOnItsTabsBeforeTheControlsOfItsPane) {
  TabbedDialog d;
  std::string names;
  for (int i = 0; i < 4; ++i) {
    d.window.FocusNext();
    names += (names.empty() ? "" : " ") + d.window.Focus()->Name();
  }
  EXPECT_EQ(names, "Tabs Check0 OK Tabs");
  d.tabs.SetValue(2);
  d.window.FocusNext();
  EXPECT_EQ(d.window.Focus(), &d.pick);
}

TEST(FocusKeys, ArrowKeysChooseTheTabOfAFocusedTabPanel) {
  struct Case {
    int from;
    const char* key;
    bool taken;
    int to;
  };
  const char* left = "\x1C";
  const char* right = "\x1D";
  const Case cases[] = {
      {0, right, true, 1},   {1, right, true, 2}, {1, left, true, 0}, {2, right, true, 2},  // the last tab stays
      {0, left, true, 0},                                                                   // the first tab stays
      {0, "\x1F", false, 0}, {0, " ", false, 0},
  };
  for (const Case& c : cases) {
    TabbedDialog d;
    d.tabs.SetValue(c.from);
    d.changes = 0;
    d.tabs.SetFocus();
    EXPECT_EQ(d.tabs.OperateKey(c.key), c.taken) << c.from << " key " << int(c.key[0]);
    EXPECT_EQ(d.tabs.Value(), c.to) << c.from << " key " << int(c.key[0]);
    EXPECT_EQ(d.changes, c.to == c.from ? 0 : 1) << c.from << " key " << int(c.key[0]);
    EXPECT_EQ(d.window.Focus(), &d.tabs);
  }
  TabbedDialog d;
  d.tabs.SetFocus();
  d.tabs.SetEnabled(false);
  EXPECT_FALSE(d.tabs.OperateKey(right));
  EXPECT_EQ(d.tabs.Value(), 0);
}

TEST(FocusKeys, TheKeysOfATabbedDialogTurnItsPanesRound) {
  struct Case {
    const char* name;
    int from;
    const char* key;
    bool shift;
    int to;
  };
  const Case cases[] = {
      {"Ctrl+Tab", 0, "\x09", false, 1},       {"Ctrl+Tab from the last pane", 2, "\x09", false, 0},
      {"Ctrl+Shift+Tab", 1, "\x09", true, 0},  {"Ctrl+Shift+Tab from the first pane", 0, "\x09", true, 2},
      {"Ctrl+Page Down", 1, "\x0C", false, 2}, {"Ctrl+Page Down from the last pane", 2, "\x0C", false, 0},
      {"Ctrl+Page Up", 2, "\x0B", false, 1},   {"Ctrl+Page Up from the first pane", 0, "\x0B", false, 2},
  };
  for (const Case& c : cases) {
    TabbedDialog d;
    d.tabs.SetValue(c.from);
    d.changes = 0;
    EXPECT_TRUE(d.Ctrl(c.key, c.shift)) << c.name;
    EXPECT_EQ(d.tabs.Value(), c.to) << c.name;
    EXPECT_EQ(d.changes, 1) << c.name;
  }
}

TEST(FocusKeys, TheFocusLeavingWithItsPaneGoesToTheTabs) {
  TabbedDialog d;
  d.check0.SetFocus();
  ASSERT_TRUE(d.Ctrl("\x0C"));
  EXPECT_EQ(d.tabs.Value(), 1);
  EXPECT_EQ(d.window.Focus(), &d.tabs);
  d.window.FocusNext();
  EXPECT_EQ(d.window.Focus(), &d.check1);
  // A control lying on no pane keeps the focus.
  d.ok.SetFocus();
  ASSERT_TRUE(d.Ctrl("\x09"));
  EXPECT_EQ(d.tabs.Value(), 2);
  EXPECT_EQ(d.window.Focus(), &d.ok);
  // A window with nothing focused gives it to the tabs.
  d.window.ClearFocus();
  ASSERT_TRUE(d.Ctrl("\x09", true));
  EXPECT_EQ(d.window.Focus(), &d.tabs);
}

TEST(FocusKeys, OnlyCtrlWithTheirKeysTurnThePanesOfAPanelThatTakesInput) {
  TabbedDialog d;
  int pressed = 0;
  d.ok.SetDefault(true);
  d.ok.Action.Handle([&] { ++pressed; });
  EXPECT_FALSE(d.window.TypeKey("\x09"));  // Tab alone moves the focus: the renderer's
  EXPECT_FALSE(d.window.TypeKey("\x0C"));
  EXPECT_FALSE(d.Ctrl("\x1D"));
  EXPECT_TRUE(d.Ctrl("\x0D"));  // Ctrl+Return is still Return
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(d.tabs.Value(), 0);
  d.tabs.SetEnabled(false);
  EXPECT_FALSE(d.Ctrl("\x0C"));
  d.tabs.SetEnabled(true);
  d.tabs.SetVisible(false);
  EXPECT_FALSE(d.Ctrl("\x0C"));
  EXPECT_EQ(d.tabs.Value(), 0);
  EXPECT_EQ(d.changes, 0);
}
