// The picture button: clicks and looks, the menu's rows, tags and check marks, where the menu
// pops up, and the caption's place and colours.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <stdexcept>

#include "fakemeasure.h"
#include "platform/fakes.h"
#include "platform/window.h"
#include "widgets/otbuttonclass.h"

namespace {

// Chooses the queued rows in turn (0 dismisses) and records where each menu popped up.
struct FakePresenter : PopupMenuPresenter {
  std::deque<std::int32_t> choices;
  struct Shown {
    std::int32_t top, left, placedRow, menuID, uniqueIdMeanwhile;
  };
  std::vector<Shown> shown;
  std::int32_t PopUp(const OTButtonClass& b, std::int32_t top, std::int32_t left, std::int32_t placed) override {
    // The record is taken before the choice is returned, while the button still waits for its
    // menu. Asking for a unique id at this moment shows whether the button's own id counts as
    // taken.
    shown.push_back({top, left, placed, b.MenuID, OTButtonClass::PGetUniqueMenuID()});
    // An empty queue also answers 0, so a test that queues nothing gets a menu that opens and is
    // dismissed.
    if (choices.empty()) return 0;
    const auto c = choices.front();
    choices.pop_front();
    return c;
  }
  // A made-up height that is easy to check: 3 rows give 18 * 3 + 8 = 62, and a menu without rows
  // would still give 8.
  std::int32_t MenuHeight(const OTButtonClass& b) override { return 18 * b.ListCount() + 8; }
};

// The window is left unopened by the fixture, because a button makes its menu and the pictures are
// cut on opening. Each test sets the button's properties first and then calls Show, directly or
// through MenuButton.
struct PictureButton : ::testing::Test {
  platform::FakeServices fakes;
  FakePresenter presenter;
  FakeMeasure measure;
  platform::Window window{"WMain"};
  // A reference to the control added to the window, so it has to be declared after window: members
  // are initialised in the order of their declaration.
  OTButtonClass& button = window.Add<OTButtonClass>("PopupCalculations");
  // lastAction starts at -1 because 0 is a real argument of Action: a click on a button without a
  // menu passes row 0.
  int actions = 0, lastAction = -1, changes = 0;
  void SetUp() override {
    // The pictures are shared by all buttons, so what an earlier test cut is dropped first.
    // Without this the check that nothing is cut before the window opens would depend on the order
    // of the tests.
    LoadPictures::ResetForTesting();
    LoadPictures::SetupPictures();  // the source tree's bundle
    InstallPopupMenuPresenter(&presenter);
    window.SetBounds(100, 50, 600, 400);
    // The size sets the limits for the clicks below: (36, 21) is the last point inside the button,
    // and x = 37 is the first one outside.
    button.SetBounds(20, 10, 37, 22);
    button.Action.Handle([&](std::int32_t row) {
      ++actions;
      lastAction = row;
    });
    button.Change.Handle([&] { ++changes; });
  }
  void TearDown() override {
    // The installed pointer leads to a member of this fixture, so it is taken back before the
    // fixture is destroyed.
    InstallPopupMenuPresenter(nullptr);
    window.Close();
    LoadPictures::ResetForTesting();
  }
  // A menu button with check marks and rows "Row 1" ... "Row n".
  void MenuButton(int rows) {
    button.HasMenu = true;
    button.ButtonStyle = 1;
    button.ButtonType = 4;
    // Show has to come before the rows are added. Until the button is opened it has no menu, and
    // AddRow would beep and add nothing.
    window.Show();
    for (int i = 1; i <= rows; ++i) button.AddRow("Row " + std::to_string(i));
  }
  void Click(int x, int y) {
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after a
    // Click still run.
    ASSERT_TRUE(button.HandleMouseDown(x, y));
    button.HandleMouseUp(x, y);
  }
};

}  // namespace

TEST_F(PictureButton, OpeningCutsTheFacesAndMakesAMenu) {
  EXPECT_FALSE(LoadPictures::ThePictures().GraphicsInitiated);
  int opens = 0;
  button.Open.Handle([&] { ++opens; });
  window.Show();
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(LoadPictures::ThePictures().GraphicsInitiated);
  EXPECT_TRUE(button.MenuValid()) << "every button has a menu, also without HasMenu";
  // 1000 is the first id given out; the next menu would get 1001 while this one holds it.
  EXPECT_EQ(button.MenuID, 1000);
  int closes = 0;
  button.Close.Handle([&] { ++closes; });
  window.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(button.MenuValid());
}

TEST_F(PictureButton, ClickWithoutMenu) {
  button.ButtonStyle = 1;
  button.ButtonType = 2;
  window.Show();
  ASSERT_TRUE(button.HandleMouseDown(5, 5));
  EXPECT_EQ(button.State(), OTButtonClass::StatePressed);
  EXPECT_EQ(button.Backdrop(), LoadPictures::ThePictures().OTBLeftPressed) << "the previous button's pressed face";
  // The release is far from the press but still inside the 37 x 22 button. A click depends on the
  // button being under both points, not on the pointer staying still.
  button.HandleMouseUp(36, 21);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(lastAction, 0);
  EXPECT_EQ(button.State(), OTButtonClass::StateOver);
  EXPECT_EQ(button.Backdrop(), LoadPictures::ThePictures().OTBLeft) << "under the pointer looks normal";
  ASSERT_TRUE(button.HandleMouseDown(5, 5));
  button.HandleMouseUp(37, 5);
  EXPECT_EQ(actions, 1) << "a release outside raises nothing";
  EXPECT_EQ(button.State(), OTButtonClass::StateNormal);
  EXPECT_TRUE(presenter.shown.empty());
}

// Being disabled changes the face and the state but does not block the mouse: the press is still
// accepted and Action is raised. Code that must not run while the button looks disabled has to
// check that itself.
TEST_F(PictureButton, DisabledLookStillClicks) {
  button.ButtonStyle = 2;
  window.Show();
  button.SetEnabled(false);
  EXPECT_EQ(button.State(), OTButtonClass::StateDisabled);
  EXPECT_EQ(button.Backdrop(), LoadPictures::ThePictures().OTBRoundButtonDisabled);
  Click(3, 3);
  EXPECT_EQ(actions, 1);
  button.SetEnabled(true);
  EXPECT_EQ(button.Backdrop(), LoadPictures::ThePictures().OTBRoundButton);
}

TEST_F(PictureButton, FacesByStyleTypeAndState) {
  using namespace LoadPictures;
  struct Case {
    int style, type;
    Picture normal, pressed, disabled;
  };
  window.Show();
  const Pictures& p = ThePictures();
  // Case holds copies of the pictures, so the table is built after Show has cut them. Copies made
  // earlier would not be the faces that the button shows later.
  const Case cases[] = {
      {2, 0, p.OTBRoundButton, p.OTBRoundButtonPressed, p.OTBRoundButtonDisabled},
      {1, 4, p.OTBCalcs, p.OTBCalcs, p.OTBCalcsDisabled},  // no pressed face for the menu button
      {1, 2, p.OTBLeft, p.OTBLeftPressed, p.OTBLeftDisabled},
      {1, 3, p.OTBRight, p.OTBRightPressed, p.OTBRightDisabled},
      {1, 5, p.OTBClear, p.OTBClearPressed, p.OTBClearDisabled},
  };
  for (const auto& c : cases) {
    button.ButtonStyle = c.style;
    button.ButtonType = c.type;
    // Undoes the disabled state in which the previous round of the loop ended.
    button.SetEnabled(true);
    EXPECT_EQ(button.Backdrop(), c.normal) << "style " << c.style << " type " << c.type;
    button.HandleMouseDown(1, 1);
    EXPECT_EQ(button.Backdrop(), c.pressed) << "style " << c.style << " type " << c.type;
    button.HandleMouseUp(1, 1);
    button.SetEnabled(false);
    EXPECT_EQ(button.Backdrop(), c.disabled) << "style " << c.style << " type " << c.type;
  }
  // The comparisons above could also hold between blank pictures, so this makes sure that a real
  // face was among them.
  EXPECT_FALSE(p.OTBLeftPressed.Blank()) << "the bundle's sheets are cut";
}

// Runs without the fixture, so it sets up and resets the shared pictures itself. The button is
// disabled to show that this state brings no picture either; the two texts are the caption's
// highlight and the caption.
TEST(PictureButtonFace, StyleZeroShowsOnlyItsCaption) {
  platform::FakeServices fakes;
  LoadPictures::ResetForTesting();
  LoadPictures::SetupPictures();
  platform::Window w("W");
  auto& b = w.Add<OTButtonClass>("B");
  b.SetCaption("Go");
  w.Show();
  b.SetEnabled(false);
  FakeMeasure m;
  const auto painting = b.Paint(m);
  EXPECT_TRUE(painting.pictures.empty());
  EXPECT_EQ(painting.texts.size(), 2u);
  w.Close();
  LoadPictures::ResetForTesting();
}

TEST_F(PictureButton, MenuButtonNeverActsOnAClick) {
  MenuButton(3);
  Click(5, 5);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(changes, 0) << "the menu was dismissed";
  EXPECT_EQ(presenter.shown.size(), 1u);
}

TEST_F(PictureButton, ChoosingARowMovesTheCheckMark) {
  MenuButton(8);
  button.SetListIndex(5, false);
  EXPECT_EQ(changes, 0);
  // Rows are numbered from 1 in the button's methods but from 0 in MenuRows(), so row 5 is element
  // 4.
  EXPECT_TRUE(button.MenuRows()[4].checked);
  presenter.choices = {7};
  Click(5, 5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(button.ListIndex(), 7);
  EXPECT_FALSE(button.MenuRows()[4].checked);
  EXPECT_TRUE(button.MenuRows()[6].checked);
  // Two clicks, two reasons for silence: the first chooses row 7, which is already the current
  // one, and the second dismisses the menu.
  presenter.choices = {7, 0};
  Click(5, 5);
  Click(5, 5);
  EXPECT_EQ(changes, 1) << "the row already chosen and a dismissed menu raise nothing";
  // The second argument decides whether Change is raised: true raises it here, while false above
  // left the count at 0. A choice from the menu moves the check mark, but this call does not clear
  // the one on row 7.
  button.SetListIndex(2, true);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(button.MenuRows()[6].checked) << "SetListIndex leaves the old mark to the caller";
}

TEST_F(PictureButton, MenuWithoutChecksRaisesActionWithTheRow) {
  button.MenuWithoutChecks = true;
  MenuButton(4);
  // Row 1 is made current so that the choice of row 3 would show if it moved ListIndex. In this
  // mode the menu is a list of commands: the row goes to Action and no selection is kept.
  button.SetListIndex(1, false);
  presenter.choices = {3};
  Click(5, 5);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(lastAction, 3);
  EXPECT_EQ(button.ListIndex(), 1);
  EXPECT_FALSE(button.MenuRows()[2].checked);
  EXPECT_EQ(changes, 0);
}

TEST_F(PictureButton, WhereTheMenuPopsUp) {
  // Window content at (100, 50); button at (20, 10), 37 x 22.
  struct Case {
    bool right, withoutChecks;
    int top, left, placed;
  } cases[] = {
      {true, false, 61, 161, 2},
      {true, true, 61, 161, 0},
      {false, false, 61, 119, 2},
      {false, true, 88, 119, 0},
  };
  MenuButton(3);
  button.SetListIndex(2, false);
  // The button's corner on the screen is (100 + 20, 50 + 10) = (120, 60). On the right, left is
  // 120 + 37 + 4 = 161; otherwise it is 120 - 1 = 119. Top is 60 + 1 = 61, except for a menu
  // without checks below the button: 60 + 22 + 6 = 88. With checks the current row, 2, is handed
  // over as the row to place; without them it is 0.
  for (const auto& c : cases) {
    button.MenuOnRight = c.right;
    button.MenuWithoutChecks = c.withoutChecks;
    presenter.shown.clear();
    // No choice is queued, so each menu is dismissed and row 2 stays current for the next case.
    Click(5, 5);
    ASSERT_EQ(presenter.shown.size(), 1u);
    const auto& s = presenter.shown[0];
    EXPECT_EQ(s.top, c.top) << "on right " << c.right << ", without checks " << c.withoutChecks;
    EXPECT_EQ(s.left, c.left) << "on right " << c.right << ", without checks " << c.withoutChecks;
    EXPECT_EQ(s.placedRow, c.placed) << "on right " << c.right << ", without checks " << c.withoutChecks;
    EXPECT_EQ(s.menuID, 1000);
    EXPECT_EQ(s.uniqueIdMeanwhile, 1001) << "the id is taken while the menu pops up";
  }
  EXPECT_EQ(OTButtonClass::PGetUniqueMenuID(), 1000) << "and free again afterwards";
}

TEST_F(PictureButton, RowsTextsAndSeparators) {
  MenuButton(0);
  button.AddRow("Loans");
  button.AddRow("-5%");
  button.AddSeparator();
  EXPECT_EQ(button.ListCount(), 3);
  EXPECT_EQ(button.List(1), "Loans") << "without the mark put in front";
  EXPECT_EQ(button.MenuRows()[0].text, "\x1CLoans");
  EXPECT_EQ(button.List(2), "-5%");
  EXPECT_FALSE(button.MenuRows()[1].separator) << "a text beginning with '-' is no separator";
  EXPECT_TRUE(button.MenuRows()[2].separator);
  // SetText writes into the current row, so row 1 has to be chosen first.
  button.SetListIndex(1, false);
  button.SetText("Leases");
  EXPECT_EQ(button.List(1), "Leases");
  EXPECT_EQ(button.MenuRows()[0].text, "Leases") << "SetList puts no mark in front";
  button.DisableRow(2);
  EXPECT_FALSE(button.MenuRows()[1].enabled);
  button.EnableRow(2);
  EXPECT_TRUE(button.MenuRows()[1].enabled);
}

// The keys that an open menu lacks choose its rows as in a pop-up: separators and disabled rows
// are passed over, the marks in front of the rows' texts do not count, and the arrows, Return,
// Escape and Space stay the menu's.
TEST_F(PictureButton, KeysChooseTheMenusRowsAsInAPopup) {
  MenuButton(0);
  for (const char* row : {"Amortization", "Annuity"}) button.AddRow(row);
  button.AddSeparator();
  for (const char* row : {"Bond Price", "bond Yield", "Capitalized Cost"}) button.AddRow(row);
  // The rows are now 1 Amortization, 2 Annuity, 3 the separator, 4 Bond Price, 5 bond Yield and 6
  // Capitalized Cost, which is disabled.
  button.DisableRow(6);
  struct Case {
    std::int32_t current;
    const char* key;
    // Two kinds of no row: 0 means that the key was looked up and fits no row, nullopt that the
    // key is left to the menu itself.
    std::optional<std::int32_t> row;
  };
  const Case cases[] = {
      {0, "\x01", 1},             // Home: the first row
      {5, "\x0B", 1},             // Page Up
      {0, "\x04", 5},             // End: the last row, the disabled one passed over
      {1, "\x0C", 5},             // Page Down
      {0, "b", 4},                // a letter: the next row that begins with it
      {4, "B", 5},                // in either case
      {5, "b", 4},                // going round to the first
      {1, "a", 2},                //
      {2, "a", 1},                //
      {0, "c", 0},                // only a disabled row begins with it: none
      {2, "z", 0},                // none begins with it
      {0, "-", 0},                // a separator is no row
      {2, "\x1F", std::nullopt},  // the arrows are the menu's
      {2, "\x1E", std::nullopt},  //
      {2, "\x0D", std::nullopt},  // Return chooses the row the menu highlights
      {2, "\x1B", std::nullopt},  // Escape closes it
      {2, " ", std::nullopt},     //
  };
  for (const Case& c : cases)
    EXPECT_EQ(button.MenuRowForKey(c.key, c.current), c.row) << "from row " << c.current << ", key " << int(c.key[0]);
}

TEST_F(PictureButton, TagsFollowTheirRows) {
  MenuButton(0);
  button.AddRow("a", "A");
  button.AddRow("b", "B");
  // InsertRow puts the new row after the given one, so 0 means at the top. lastIndex then holds
  // the new row's number.
  button.InsertRow(0, "top", "T");
  EXPECT_EQ(button.lastIndex, 1);
  EXPECT_EQ(button.List(1), "top");
  // Element 0 is a filler that belongs to no row, so a tag's index equals its row's number.
  EXPECT_EQ(button.rowTag, (std::vector<std::string>{"", "T", "A", "B"}));
  button.AddSeparator();
  button.InsertRow(2, "mid");
  EXPECT_EQ(button.lastIndex, 3);
  // The new row 3 got an empty tag and pushed "B" from 3 to 4. The separator has an empty tag too;
  // without it the tags of rows added later would be out of step.
  EXPECT_EQ(button.rowTag, (std::vector<std::string>{"", "T", "A", "", "B", ""}));
  button.RemoveRow(2);
  EXPECT_EQ(button.rowTag, (std::vector<std::string>{"", "T", "", "B", ""}));
  EXPECT_EQ(button.List(2), "mid");
}

TEST_F(PictureButton, DeleteAllRowsKeepsListIndex) {
  MenuButton(10);
  button.SetListIndex(4, false);
  button.DeleteAllRows();
  EXPECT_EQ(button.ListCount(), 0);
  // The filler at element 0 stays, so that the next row added gets its tag at 1 again.
  EXPECT_EQ(button.rowTag.size(), 1u);
  EXPECT_EQ(button.ListIndex(), 4);
}

TEST_F(PictureButton, RowsBeyondTheMenuThrow) {
  MenuButton(3);
  EXPECT_THROW(button.List(4), std::out_of_range);
  EXPECT_THROW(button.RemoveRow(4), std::out_of_range);
  EXPECT_THROW(button.CheckRow(4, true), std::out_of_range);
  EXPECT_THROW(button.EnableRow(4), std::out_of_range);
  EXPECT_THROW(button.DisableRow(4), std::out_of_range);
  EXPECT_EQ(button.ListCount(), 3) << "nothing changed";
  // 18 * 3 + 8 = 62: the menu still has its three rows after the failed calls.
  EXPECT_EQ(button.GetMenuHeight(), 62);
}

TEST_F(PictureButton, WithoutAMenuRowsBeep) {
  // Not opened yet: no menu.
  button.AddRow("x");
  button.AddSeparator();
  button.InsertRow(0, "y");
  EXPECT_EQ(fakes.sound.beeps, 3);
  EXPECT_EQ(button.ListCount(), 0);
  // Without a menu, List answers with an empty text instead of throwing, unlike a row number
  // beyond an existing menu.
  EXPECT_EQ(button.List(1), "");
  // The presenter would give 8 for a menu without rows, so 0 shows that its formula was not used.
  EXPECT_EQ(button.GetMenuHeight(), 0);
  button.HasMenu = true;
  ASSERT_TRUE(button.HandleMouseDown(1, 1));
  EXPECT_TRUE(presenter.shown.empty()) << "no menu to pop up";
}

TEST_F(PictureButton, PointerOnlyCountsInTheActiveWindow) {
  button.ButtonStyle = 2;
  window.Show();
  int enters = 0;
  button.MouseEnter.Handle([&] { ++enters; });
  button.HandleMouseEnter();
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(button.State(), OTButtonClass::StateOver);
  button.HandleMouseExit();
  EXPECT_EQ(button.State(), OTButtonClass::StateNormal);
  platform::Window front("Other");
  // Showing a second window makes it the active one, so the button's window no longer is. The
  // pointer entering the button then changes no state and raises no event.
  front.Show();
  button.HandleMouseEnter();
  EXPECT_EQ(enters, 1) << "the window is not the active one";
  EXPECT_EQ(button.State(), OTButtonClass::StateNormal);
  front.Close();
}

// Fake metrics, "SmallSystem" at 14 bold: characters 9.4 wide, line height 17.5. W = 37.
TEST_F(PictureButton, CaptionPlaceAndColours) {
  struct Case {
    bool centred, menu;
    int state;
    int hx, hy, tx, ty;
    platform::Color highlight, text;
  } cases[] = {
      // "?" is 9.4 wide: 18.5 - 4.7 + 2 = 15.8, + 1 = 14.8
      {true, false, 0, 15, 17, 14, 16, 0xF0F0F0, 0x323232},
      // with a menu: 18.5 - (9.4 - 14) / 2 = 20.8, + 2 = 22.8 and + 1 = 21.8
      {true, true, 1, 22, 17, 21, 16, 0xA8EFFF, 0x000000},
      {false, false, 3, 9, 18, 9, 17, 0xF0F0F0, 0x787878},
      {false, false, 2, 9, 18, 9, 17, 0xF0F0F0, 0x323232},
  };
  button.SetCaption("?");
  button.CaptionBold = true;
  button.CaptionTextSize = 14;
  window.Show();
  for (const auto& c : cases) {
    button.CaptionCentered = c.centred;
    button.HasMenu = c.menu;
    // Each state is reached the way a user or the program would reach it: 3 by disabling, 1 by a
    // press, 2 by the pointer entering, and 0 by plain enabling.
    if (c.state == 3)
      button.SetEnabled(false);
    else if (c.state == 1)
      button.HandleMouseDown(1, 1);
    else if (c.state == 2)
      button.HandleMouseEnter();
    else
      button.SetEnabled(true);
    ASSERT_EQ(button.State(), c.state);
    const auto texts = button.Paint(measure).texts;
    // An ASSERT, because the lines below index both texts: the highlight comes first and the
    // caption itself second.
    ASSERT_EQ(texts.size(), 2u);
    // Places are truncated, not rounded: 15.8 becomes 15 and 21.8 becomes 21.
    EXPECT_EQ(texts[0].x, c.hx) << "state " << c.state;
    EXPECT_EQ(texts[0].y, c.hy) << "state " << c.state;
    EXPECT_EQ(texts[1].x, c.tx) << "state " << c.state;
    EXPECT_EQ(texts[1].y, c.ty) << "state " << c.state;
    EXPECT_EQ(texts[0].color, c.highlight) << "state " << c.state;
    EXPECT_EQ(texts[1].color, c.text) << "state " << c.state;
    EXPECT_TRUE(texts[1].bold);
    EXPECT_EQ(texts[1].size, 14);
    EXPECT_EQ(texts[1].font, "SmallSystem");
    // Brings the button back from the disabled case before the next case sends the pointer in.
    button.SetEnabled(true);
  }
}
