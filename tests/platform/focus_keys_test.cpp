// The keyboard reaches pop-ups and buttons: Tab takes them in reading order among the fields,
// the arrow keys choose a focused pop-up's row and Space presses a focused button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

TEST(FocusKeys, ArrowKeysChooseTheNextOrPreviousRowOfAFocusedPopup) {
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
      {0, down, true, 2, 1},   // the separator is passed over
      {2, up, true, 0, 1},     //
      {2, down, true, 3, 1},   //
      {3, down, true, 3, 0},   // the last row stays
      {0, up, true, 0, 0},     // the first row stays
      {-1, down, true, 0, 1},  // nothing chosen: the first row
      {-1, up, true, 3, 1},    // nothing chosen: the last row
      {0, " ", false, 0, 0},   // Space opens the list: the renderer's
      {0, "\x1D", false, 0, 0}, {0, "a", false, 0, 0},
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
  for (Control* c : std::initializer_list<Control*>{&w.Add<PopupMenu>("P"), &w.Add<PushButton>("B"),
                                                    &w.Add<DisclosureTriangle>("D")}) {
    EXPECT_TRUE(c->AcceptsFocus()) << c->Name();
    EXPECT_TRUE(c->FocusFromKeysOnly()) << c->Name();
  }
  for (Control* c : std::initializer_list<Control*>{&w.Add<Label>("La"), &w.Add<CheckBox>("C")})
    EXPECT_FALSE(c->AcceptsFocus()) << c->Name();
}
