// The keyboard focus rests only on controls that can take input, commands follow it, and the
// user's input never reaches a hidden or disabled control.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/focushandon.h"
#include "platform/kinds.h"
#include "platform/menu.h"
#include "platform/window.h"

using namespace platform;

namespace {

// Three fields in tab order A, B, C and a list that Tab passes over.
struct FocusFixture {
  Window window{"W"};
  TextField& a = window.Add<TextField>("A");
  TextField& b = window.Add<TextField>("B");
  TextField& c = window.Add<TextField>("C");
  ListBox& list = window.Add<ListBox>("List");
  std::vector<std::string> log;
  FocusFixture() {
    list.SetTabStop(false);
    for (Control* x : std::initializer_list<Control*>{&a, &b, &c, &list}) {
      x->GotFocus.Handle([this, x] { log.push_back(x->Name() + "+"); });
      x->LostFocus.Handle([this, x] { log.push_back(x->Name() + "-"); });
    }
    window.Show();
  }
  Control* Named(const std::string& name) { return name.empty() ? nullptr : window.Find(name); }
};

}  // namespace

TEST(FocusAndInput, FocusRestsOnlyOnControlsThatTakeInput) {
  struct Case {
    const char* name;
    const char* focusFirst;  // the control the focus starts on, "" none
    std::function<void(FocusFixture&)> act;
    const char* focusAfter;  // "" none
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"code focuses a disabled control",
       "A",
       [](FocusFixture& f) {
         f.b.SetEnabled(false);
         f.b.SetFocus();
       },
       "A",
       {}},
      {"code focuses a hidden control",
       "A",
       [](FocusFixture& f) {
         f.b.SetVisible(false);
         f.b.SetFocus();
       },
       "A",
       {}},
      {"disabling the focused control moves the focus as Tab would",
       "B",
       [](FocusFixture& f) { f.b.SetEnabled(false); },
       "C",
       {"B-", "C+"}},
      {"hiding the focused control moves the focus as Tab would",
       "C",
       [](FocusFixture& f) { f.c.SetVisible(false); },
       "A",
       {"C-", "A+"}},
      {"Tab skips a disabled control",
       "A",
       [](FocusFixture& f) {
         f.b.SetEnabled(false);
         f.window.FocusNext();
       },
       "C",
       {"A-", "C+"}},
      {"hiding the last control that takes the focus leaves none",
       "A",
       [](FocusFixture& f) {
         f.b.SetVisible(false);
         f.c.SetEnabled(false);
         f.a.SetVisible(false);
       },
       "",
       {"A-"}},
      {"a list out of the tab cycle hands the focus on to the next field",
       "List",
       [](FocusFixture& f) { f.list.SetEnabled(false); },
       "A",
       {"List-", "A+"}},
      {"enabling again does not take the focus back",
       "B",
       [](FocusFixture& f) {
         f.b.SetEnabled(false);
         f.b.SetEnabled(true);
       },
       "C",
       {"B-", "C+"}},
  };
  for (const Case& c : cases) {
    FocusFixture f;
    f.window.SetFocus(f.Named(c.focusFirst));
    f.log.clear();
    c.act(f);
    EXPECT_EQ(f.window.Focus(), f.Named(c.focusAfter)) << c.name;
    EXPECT_EQ(f.log, c.log) << c.name;
  }
}

TEST(FocusAndInput, APaneThatHidesTakesTheFocusFromItsControls) {
  Window w("W");
  auto& tabs = w.Add<TabPanel>("Tabs");
  tabs.SetCaptions({"One", "Two"});
  auto& first = w.Add<TextField>("First");
  first.SetPanel(&tabs, 0);
  auto& second = w.Add<TextField>("Second");
  second.SetPanel(&tabs, 1);
  w.Show();
  first.SetFocus();
  second.SetFocus();
  EXPECT_EQ(w.Focus(), &first) << "a control on a pane not shown takes no focus";
  tabs.SetValue(1);
  EXPECT_EQ(w.Focus(), &second);
  second.TypeKey("7");
  EXPECT_EQ(second.Text(), "7");
  first.TypeKey("7");
  EXPECT_EQ(first.Text(), "") << "a control on a pane not shown takes no input";
  tabs.SetVisible(false);
  EXPECT_EQ(w.Focus(), nullptr);
}

// The got-focus handler of the control that receives the focus can tell a focus handed on from
// a control being hidden or disabled from one that code or Tab gave.
TEST(FocusAndInput, TheFocusHandlersKnowWhenTheFocusIsHandedOn) {
  struct Case {
    const char* name;
    std::function<void(FocusFixture&)> act;
    bool handedOn;
  };
  const Case cases[] = {
      {"code gives the focus", [](FocusFixture& f) { f.c.SetFocus(); }, false},
      {"Tab moves the focus", [](FocusFixture& f) { f.window.FocusNext(); }, false},
      {"the focused control hides", [](FocusFixture& f) { f.a.SetVisible(false); }, true},
      {"the focused control is disabled", [](FocusFixture& f) { f.a.SetEnabled(false); }, true},
  };
  for (const Case& c : cases) {
    FocusFixture f;
    f.window.SetFocus(&f.a);
    std::vector<bool> seen;
    for (TextField* x : {&f.b, &f.c}) x->GotFocus.Handle([&] { seen.push_back(HandingOnFocus()); });
    c.act(f);
    EXPECT_EQ(seen, std::vector<bool>{c.handedOn}) << c.name;
    EXPECT_FALSE(HandingOnFocus()) << c.name << ": the mark ends with the hand-on";
  }
}

TEST(FocusAndInput, UserInputNeverReachesAControlThatTakesNoInput) {
  struct Case {
    const char* name;
    bool visible, enabled;
  };
  const Case cases[] = {{"disabled", true, false}, {"hidden", false, true}, {"disabled and hidden", false, false}};
  for (const Case& c : cases) {
    Window w("W");
    auto& field = w.Add<TextField>("Field");
    auto& triangle = w.Add<DisclosureTriangle>("Triangle");
    auto& button = w.Add<PushButton>("Button");
    int textChanges = 0, keyDowns = 0, triangleActions = 0, pushes = 0, textPushes = 0;
    field.TextChange.Handle([&] { ++textChanges; });
    field.KeyDown.Handle([&](const std::string&) {
      ++keyDowns;
      return false;
    });
    field.Changed.Add([&](Prop p) { textPushes += p == Prop::Text; });
    triangle.Action.Handle([&] { ++triangleActions; });
    button.Action.Handle([&] { ++pushes; });
    w.Show();
    for (Control* x : std::initializer_list<Control*>{&field, &triangle, &button}) {
      x->SetVisible(c.visible);
      x->SetEnabled(c.enabled);
    }
    for (const char* k : {"1", "2", "3"}) field.TypeKey(k);
    EXPECT_TRUE(field.OfferKey("4")) << c.name << ": a field that takes no input swallows every key";
    EXPECT_FALSE(field.Paste("456")) << c.name;
    field.UserEdited("789", 3);
    triangle.Click();
    button.Push();
    EXPECT_EQ(field.Text(), "") << c.name;
    EXPECT_EQ(textChanges, 0) << c.name;
    EXPECT_EQ(keyDowns, 0) << c.name;
    EXPECT_EQ(textPushes, 1) << c.name << ": the renderer is told to show the model's text again";
    EXPECT_EQ(triangleActions, 0) << c.name;
    EXPECT_EQ(pushes, 0) << c.name;

    // Code still sets them.
    field.SetText("12");
    triangle.SetValue(true);
    EXPECT_EQ(textChanges, 1) << c.name;
    EXPECT_EQ(triangleActions, 1) << c.name;
  }
}

TEST(FocusAndInput, CommandsPassOverAFieldThatLostItsInput) {
  MenuBar bar("MenuBar");
  MenuResponder app;
  CommandRouter router(bar, app);
  bar.Append("EditMenu", "Edit").Append("EditClear", "Clear");
  Window w("W");
  auto& field = w.Add<TextField>("Field");
  w.Show();
  field.SetText("42");
  field.SetFocus();
  std::vector<std::string> reached;
  int fieldSteps = 0;
  field.EnableMenuItems.Handle([&](MenuBar&) { ++fieldSteps; });
  field.SetMenuHandler("EditClear", [&](MenuItem&) {
    reached.push_back("field");
    field.SetText("");
    return true;
  });
  w.SetMenuHandler("EditClear", [&](MenuItem&) {
    reached.push_back("window");
    return true;
  });
  field.SetEnabled(false);
  EXPECT_TRUE(router.Choose("EditClear"));
  EXPECT_EQ(reached, std::vector<std::string>{"window"});
  EXPECT_EQ(fieldSteps, 0);
  EXPECT_EQ(field.Text(), "42");
}

TEST(FocusAndInput, ATabPanelRefusesATabItDoesNotHave) {
  Window w("W");
  auto& tabs = w.Add<TabPanel>("Tabs");
  int changes = 0;
  tabs.Change.Handle([&] { ++changes; });
  tabs.SetCaptions({"General", "Advanced"});
  for (int v : {1, 2, -1, 5}) tabs.SetValue(v);
  EXPECT_EQ(tabs.Value(), 1);
  EXPECT_EQ(changes, 1);
}

TEST(FocusAndInput, ATabPanelWhoseCaptionsShrinkShowsItsLastTab) {
  Window w("W");
  auto& tabs = w.Add<TabPanel>("Tabs");
  auto& onThird = w.Add<TextField>("OnThird");
  tabs.SetCaptions({"One", "Two", "Three"});
  onThird.SetPanel(&tabs, 2);
  w.Show();
  tabs.SetValue(2);
  onThird.SetFocus();
  int changes = 0;
  tabs.Change.Handle([&] { ++changes; });
  tabs.SetCaptions({"One", "Two"});
  EXPECT_EQ(tabs.Value(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(onThird.Shown());
  EXPECT_FALSE(onThird.HasFocus());
  tabs.SetCaptions({"Only"});
  EXPECT_EQ(tabs.Value(), 0);
  EXPECT_EQ(changes, 2);
  // More captions keep the tab shown.
  tabs.SetCaptions({"One", "Two", "Three"});
  EXPECT_EQ(tabs.Value(), 0);
  EXPECT_EQ(changes, 2);
}

// What typing does in a field depends on how the focus came to it: a field that Tab or
// Shift+Tab enters selects its whole text, so that a value typed replaces it; the focus set by
// the window's code, handed on from a control that hides, or given back after a dialog keeps
// the caret and the selection the field had. A multi-line text area keeps them too.
TEST(FocusAndInput, AFieldEnteredByTabSelectsItsText) {
  struct Case {
    const char* name;
    std::function<void(FocusFixture&)> arrive;  // the focus starts on A; B holds "56.0000", caret at 2
    const char* focused;
    int selStart, selLength;
    const char* typedThree;  // B's text after "3" is typed into the focused field
  };
  const Case cases[] = {
      {"Tab", [](FocusFixture& f) { f.window.FocusNext(false, FocusReason::Tab); }, "B", 0, 7, "3"},
      {"Shift+Tab from C",
       [](FocusFixture& f) {
         f.c.SetFocus();
         f.window.FocusNext(true, FocusReason::Tab);
       },
       "B", 0, 7, "3"},
      {"Tab typed into the field before", [](FocusFixture& f) { f.a.TypeKey("\x09"); }, "B", 0, 7, "3"},
      {"the window's code", [](FocusFixture& f) { f.b.SetFocus(); }, "B", 2, 0, "563.0000"},
      {"the window's code, going on as Tab would", [](FocusFixture& f) { f.window.FocusNext(); }, "B", 2, 0,
       "563.0000"},
      {"handed on from a field that hides", [](FocusFixture& f) { f.a.SetVisible(false); }, "B", 2, 0, "563.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FocusFixture f;
    f.b.SetText("56.0000");
    f.b.SetSelection(2, 0);
    f.a.SetFocus();
    c.arrive(f);
    ASSERT_EQ(f.window.Focus(), f.window.Find(c.focused));
    EXPECT_EQ(f.b.SelStart(), c.selStart);
    EXPECT_EQ(f.b.SelLength(), c.selLength);
    f.b.TypeKey("3");
    EXPECT_EQ(f.b.Text(), c.typedThree);
  }
  // A multi-line text area keeps its caret.
  {
    Window window{"W"};
    TextField& a = window.Add<TextField>("A");
    TextArea& notes = window.Add<TextArea>("Notes");
    notes.SetBounds(0, 40, 80, 60);
    window.Show();
    notes.SetText("two\nlines");
    notes.SetSelection(3, 0);
    a.SetFocus();
    window.FocusNext(false, FocusReason::Tab);
    ASSERT_EQ(window.Focus(), &notes);
    EXPECT_EQ(notes.SelStart(), 3);
    EXPECT_EQ(notes.SelLength(), 0);
  }
}

// The selection is made before GotFocus is raised, so that the owner's handler sees it and may
// set its own.
TEST(FocusAndInput, TheOwnerSeesTheSelectionOfATabInItsGotFocus) {
  FocusFixture f;
  f.b.SetText("1.5");
  int selected = -1;
  f.b.GotFocus.Handle([&] { selected = f.b.SelLength(); });
  f.a.SetFocus();
  f.window.FocusNext(false, FocusReason::Tab);
  EXPECT_EQ(selected, 3);
}

// A field shows no selection while another control has the focus, whatever it kept: a Tab into a
// field that kept its whole text selected has the renderer show the selection again.
TEST(FocusAndInput, ATabIntoAFieldThatKeptItsSelectionShowsItAgain) {
  FocusFixture f;
  f.b.SetText("5.14438");
  f.a.SetFocus();
  f.window.FocusNext(false, FocusReason::Tab);
  f.window.FocusNext(true, FocusReason::Tab);
  ASSERT_EQ(f.window.Focus(), &f.a);
  ASSERT_EQ(f.b.SelLength(), 7);
  int shown = 0, changes = 0;
  f.b.Changed.Add([&](Prop p) { shown += p == Prop::Selection; });
  f.b.SelChange.Handle([&] { ++changes; });
  f.window.FocusNext(false, FocusReason::Tab);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(changes, 0);  // the selection itself did not change
}
