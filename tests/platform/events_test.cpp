// The event rules of the platform's controls, which window logic relies on.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "platform/kinds.h"
#include "platform/timer.h"
#include "platform/window.h"

using namespace platform;

// Checks when the controls raise their events, by adding a control to a window, counting in a
// handler and comparing the count after each action. Text fields and triangles raise on every
// assignment, even of the same value, while pop-ups, lists, check boxes and radio buttons stay
// silent when nothing changes. Handlers that set other controls rely on this silence to come to an
// end. Timers fire only as the test advances the virtual clock.
TEST(TextFieldEvents, WritingTheSameTextRaisesTextChangeAgain) {
  Window w("W");
  auto& field = w.Add<TextField>("Field");
  int changes = 0;
  field.TextChange.Handle([&] { ++changes; });
  field.SetText("12");
  field.SetText("12");
  field.SetText("");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(field.Text(), "");
}

TEST(TextFieldEvents, TypedKeysEditAndRaiseOncePerKeystroke) {
  Window w("W");
  auto& field = w.Add<TextField>("Field");
  std::vector<std::string> seen;
  // The handler reads the text back, so each edit has to be in the field before the event is
  // raised.
  field.TextChange.Handle([&] { seen.push_back(field.Text()); });
  for (std::string k : {"1", "2", "\x1C", "5", "\x08", "\x7F"}) field.TypeKey(k);
  // "1","12", caret left (no change), "152", backspace -> "12", forward delete at caret -> "1"
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "152", "12", "1"}));
}

TEST(TextFieldEvents, KeyDownMaySwallowTheKey) {
  Window w("W");
  auto& field = w.Add<TextField>("Field");
  int changes = 0;
  field.TextChange.Handle([&] { ++changes; });
  // Returning true takes the key away from the field: "x" is not inserted and raises no
  // TextChange. False lets "y" through.
  field.KeyDown.Handle([](const std::string& key) { return key == "x"; });
  field.TypeKey("x");
  field.TypeKey("y");
  EXPECT_EQ(field.Text(), "y");
  EXPECT_EQ(changes, 1);
}

TEST(TextFieldEvents, SelectionIsInCharactersOfUtf8Text) {
  Window w("W");
  auto& field = w.Add<TextField>("Field");
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape before it. The text has five bytes but three characters, the middle one taking three
  // bytes.
  field.SetText(
      "a\xE2\x82\xAC"
      "b");  // a€b
  EXPECT_EQ(field.Length(), 3);
  field.SetSelection(1, 1);
  EXPECT_EQ(field.SelText(), "\xE2\x82\xAC");
  field.SetSelText("c");
  EXPECT_EQ(field.Text(), "acb");
  // After the replacement the caret stands behind the inserted text: start 1 plus one character.
  EXPECT_EQ(field.SelStart(), 2);
}

TEST(TextFieldEvents, PasteKeepsFirstLineAndLimit) {
  Window w("W");
  auto& field = w.Add<TextField>("Field");
  field.SetLimitText(4);
  // The paste is first cut at the carriage return, to "123456", and then to the limit of 4. It
  // still reports true although part of the text was dropped.
  EXPECT_TRUE(field.Paste("123456\r789"));
  EXPECT_EQ(field.Text(), "1234");
}

TEST(PopupEvents, FillingSelectsNothingAndSameRowRaisesNothing) {
  Window w("W");
  auto& popup = w.Add<PopupMenu>("Popup");
  int changes = 0;
  popup.Change.Handle([&] { ++changes; });
  popup.AddRow("a", 10);
  popup.AddRow("b", 20);
  EXPECT_EQ(popup.ListIndex(), -1);
  EXPECT_EQ(changes, 0);
  popup.SetListIndex(1);
  EXPECT_EQ(changes, 1);
  popup.SetListIndex(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(popup.Text(), "b");
  EXPECT_EQ(popup.RowTag(popup.ListIndex()), 20);
  popup.SetListIndex(7);  // outside the list: ignored
  EXPECT_EQ(popup.ListIndex(), 1);
  // Removing the rows takes the selection back to -1 without a Change, so a handler doesn't learn
  // from this event that the selection is gone.
  popup.DeleteAllRows();
  EXPECT_EQ(popup.ListIndex(), -1);
  EXPECT_EQ(changes, 1);
}

TEST(PopupEvents, HandlerSequencesEndBecauseSameRowIsSilent) {
  // Two pop-ups that keep each other in step: without the same-row rule this would recurse.
  Window w("W");
  auto& a = w.Add<PopupMenu>("A");
  auto& b = w.Add<PopupMenu>("B");
  for (auto* p : {&a, &b})
    for (int i = 0; i < 3; ++i) p->AddRow(std::to_string(i));
  int raised = 0;
  a.Change.Handle([&] {
    ++raised;
    b.SetListIndex(a.ListIndex());
  });
  b.Change.Handle([&] {
    ++raised;
    a.SetListIndex(b.ListIndex());
  });
  // A goes to row 2 and raises, its handler moves B to row 2, which raises too, and B's handler
  // sets A to the row it already has. That is silent, so the count stops at 2. It works only
  // because a pop-up stores its new row before it raises Change.
  a.SetListIndex(2);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(b.ListIndex(), 2);
}

TEST(ListBoxEvents, RowsAndSelection) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  list.SetColumnCount(2);
  int changes = 0;
  list.Change.Handle([&] { ++changes; });
  list.AddRow({"a", "1"});
  list.AddRow({"b"});
  EXPECT_EQ(list.ListIndex(), -1);
  // A row added with fewer cells than columns reads as empty text in the rest, and such a cell can
  // be written later.
  EXPECT_EQ(list.Cell(1, 1), "");
  list.SetCell(1, 1, "2");
  EXPECT_EQ(list.Cell(1, 1), "2");
  list.SetListIndex(0);
  list.SetListIndex(0);
  EXPECT_EQ(changes, 1);
  // Taking the selection away is a change as well and raises the event. Deleting the rows
  // afterwards raises nothing.
  list.SetListIndex(-1);
  EXPECT_EQ(changes, 2);
  list.DeleteAllRows();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(changes, 2);
}

TEST(ListBoxEvents, RowStylesGoWithTheirRows) {
  Window w("W");
  auto& list = w.Add<ListBox>("List");
  std::vector<Prop> changes;
  list.Changed.Add([&](Prop p) { changes.push_back(p); });
  list.AddRow({"a"});
  list.AddRow({"b"});
  // Adding rows is reported through Changed too, so those entries are dropped to leave the ones
  // from SetRowBold.
  changes.clear();
  list.SetRowBold(1, true);
  list.SetRowBold(1, true);
  list.SetRowBold(5, true);
  // Of the three calls only the first is reported: the second sets the value already there, and
  // row 5 doesn't exist.
  EXPECT_EQ(changes, std::vector<Prop>{Prop::Cells});
  EXPECT_TRUE(list.RowBold(1));
  // The new row at 0 pushes the bold row from 1 to 2, and its style moves with it. Removing row 2
  // removes the style, and asking for a row that doesn't exist gives false.
  list.InsertRow(0, {"new"});
  EXPECT_FALSE(list.RowBold(0));
  EXPECT_TRUE(list.RowBold(2));
  list.RemoveRow(2);
  EXPECT_FALSE(list.RowBold(2));
  EXPECT_FALSE(list.RowBold(-1));
  list.SetColumnAlignmentOffset(2, -4);
  EXPECT_EQ(list.ColumnAlignmentOffset(2), -4);
  EXPECT_EQ(list.ColumnAlignmentOffset(0), 0);
  EXPECT_EQ(list.DefaultRowHeight(), 16);
  // A height of 0 is not taken over, and the default of 16 stays.
  list.SetDefaultRowHeight(0);
  EXPECT_EQ(list.DefaultRowHeight(), 16);
}

TEST(ButtonEvents, TriangleRaisesActionOnEveryAssignment) {
  Window w("W");
  auto& triangle = w.Add<DisclosureTriangle>("Triangle");
  int actions = 0;
  triangle.Action.Handle([&] { ++actions; });
  triangle.SetValue(false);
  triangle.SetValue(true);
  triangle.SetValue(true);
  // A click flips the value, here from true to false, and raises Action like an assignment: three
  // assignments and one click make 4.
  triangle.Click();
  EXPECT_EQ(actions, 4);
  EXPECT_FALSE(triangle.Value());
}

TEST(ButtonEvents, CheckBoxRadioAndPushButton) {
  Window w("W");
  auto& check = w.Add<CheckBox>("Check");
  auto& r1 = w.Add<RadioButton>("Radio", 0);
  auto& r2 = w.Add<RadioButton>("Radio", 1);
  auto& push = w.Add<PushButton>("Push");
  int checks = 0, radios = 0, pushes = 0;
  check.Action.Handle([&] { ++checks; });
  r1.Action.Handle([&] { ++radios; });
  r2.Action.Handle([&] { ++radios; });
  push.Action.Handle([&] { ++pushes; });
  check.SetValue(true);
  check.SetValue(true);
  EXPECT_EQ(checks, 1);
  r1.SetValue(true);
  // Choosing the second button switches the first one off, and that raises no Action on the first.
  // The repeated assignment is silent, so two choices count as 2.
  r2.SetValue(true);
  r2.SetValue(true);
  EXPECT_EQ(radios, 2);
  EXPECT_FALSE(r1.Value());
  push.Push();
  // A disabled button ignores Push, so only the first push counts.
  push.SetEnabled(false);
  push.Push();
  EXPECT_EQ(pushes, 1);
}

TEST(TimerEvents, ModesFireByTheVirtualClock) {
  FakeServices fakes;
  Window w("W");
  auto& once = w.Add<Timer>("Once");
  auto& every = w.Add<Timer>("Every");
  auto& never = w.Add<Timer>("Never");
  int onceFired = 0, everyFired = 0, neverFired = 0;
  once.Action.Handle([&] { ++onceFired; });
  every.Action.Handle([&] { ++everyFired; });
  never.Action.Handle([&] { ++neverFired; });
  once.SetPeriod(500);
  once.SetMode(Timer::ModeSingle);
  every.SetPeriod(100);
  every.SetMode(Timer::ModeMultiple);
  // This timer gets a period but no mode, and a period alone doesn't start it.
  never.SetPeriod(10);
  fakes.scheduler.Advance(499);
  EXPECT_EQ(onceFired, 0);
  // At 499 the period of 100 has passed four times. The next unit brings the fifth tick and the
  // single shot at 500, and 1000 more bring ten ticks, 15 in all.
  EXPECT_EQ(everyFired, 4);
  fakes.scheduler.Advance(1);
  EXPECT_EQ(onceFired, 1);
  // A single timer switches itself off after firing and needs its mode set again to run once more.
  EXPECT_EQ(once.Mode(), Timer::ModeOff);
  fakes.scheduler.Advance(1000);
  EXPECT_EQ(onceFired, 1);
  EXPECT_EQ(everyFired, 15);
  EXPECT_EQ(neverFired, 0);
}

TEST(TimerEvents, ResetRestartsThePeriodAndAHandlerMayStopItsTimer) {
  FakeServices fakes;
  Window w("W");
  auto& wait = w.Add<Timer>("Wait");
  int fired = 0;
  wait.Action.Handle([&] { ++fired; });
  wait.SetPeriod(500);
  wait.SetMode(Timer::ModeSingle);
  fakes.scheduler.Advance(400);
  // The reset at 400 moves the firing from 500 to 900. At 800 nothing has happened yet, and the
  // last 100 reach it.
  wait.Reset();  // more input arrived: wait again
  fakes.scheduler.Advance(400);
  EXPECT_EQ(fired, 0);
  fakes.scheduler.Advance(100);
  EXPECT_EQ(fired, 1);

  auto& repeating = w.Add<Timer>("Repeat");
  int ticks = 0;
  repeating.Action.Handle([&] {
    // The handler stops its own timer while the clock is still advancing. 1000 would hold 100
    // ticks of 10, but none may follow the third.
    if (++ticks == 3) repeating.SetMode(Timer::ModeOff);
  });
  repeating.SetPeriod(10);
  repeating.SetMode(Timer::ModeMultiple);
  fakes.scheduler.Advance(1000);
  EXPECT_EQ(ticks, 3);
}
