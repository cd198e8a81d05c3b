// The editor's period list and period buttons: enabled states and help tags, what the buttons
// hand over to the period dialog, double-click, headings, dragging and the row lines.
#include <gtest/gtest.h>

#include "editorfixture.h"
#include "tables/wvariableinteresteditperiod.h"
#include "texts/lochelp.h"
#include "texts/locwindowtables.h"
#include "widgets/otcolors.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
using tablestest::kThree;
using tablestest::Records;

namespace {

// Puts a table file into the folder, opens the editor on it and then works the list, the buttons
// and the keys as a user would. Results are read back from the buttons' states and help tags, the
// position label and the values handed over in Editing(). The helpers that read the buttons, close
// the dialog or fetch the list's tag go through the editor pointer, so Show has to run before
// them. List rows count from 0, while the index handed over counts from 1, with 0 for no
// selection.
class PeriodList : public tablestest::EditorTest {
protected:
  // An editor showing one table of these records, no row selected.
  WVariableInterestEditTable& Show(const Records& records) {
    // The file and the current name are in place before the editor is built, so that the window
    // opens on this table.
    Put("T", Image(records));
    CurrentEditTableName(tables) = "T";
    // The assignment builds the new editor before it destroys the old one. A test that calls Show
    // a second time therefore resets the pointer first, so that two editors don't exist at once.
    editor = std::make_unique<WVariableInterestEditTable>(tables, output, prefs);
    editor->Show();
    // Drops any selection left over from opening, so a test starts with no row and picks its own.
    editor->EditTableList.SetListIndex(-1);
    return *editor;
  }
  // Each button's enabled state and help tag.
  std::vector<std::pair<bool, std::string>> Buttons() {
    // The order is Add, Edit, Split, Delete, and the State lists in the tests rely on it.
    std::vector<std::pair<bool, std::string>> out;
    for (auto* b :
         {&editor->AddPeriodButton, &editor->EditPeriodButton, &editor->SplitPeriodButton, &editor->DeletePeriodButton})
      out.emplace_back(b->Enabled(), b->HelpTag());
    return out;
  }
  // A click on the button, and Cancel in the dialog it opened.
  void Press(platform::PushButton& button) {
    button.Push();
    CancelDialog();
  }
  void CancelDialog() {
    WVariableInterestEditPeriod* dialog = editor->PeriodDialog();
    // A missing or closed dialog passes here without a failure. Where a test must prove that a
    // dialog opened, it checks that separately, as the double-click test does with the front
    // window.
    if (dialog && dialog->IsOpen()) dialog->CancelButton.Push();
    EXPECT_FALSE(editor->sheetshown);
  }
  std::string ListTag() {
    // The mouse enters the list first, so that a tag set on entry is current when it is read.
    editor->EditTableList.MouseEnter();
    return editor->EditTableList.HelpTag();
  }
  static std::string Day(std::int32_t d) { return MDates::DaynumberToDateString(d); }

  std::unique_ptr<WVariableInterestEditTable> editor;
  // Disabled and without a tag. A locked table and a period too short to split disable buttons
  // with a tag that gives the reason, so those tests spell out their states.
  const std::pair<bool, std::string> off{false, ""};
};

using State = std::vector<std::pair<bool, std::string>>;

// Records of n periods of 10 days each from day 1000.
Records Periods(int n) {
  // The first record holds the count's place and the last one closes the table: Periods(2) gives
  // days 0, 1000, 1010, 1020 with rates 0, 1, 2, 0.
  Records r{{0, 0.0}};
  for (int i = 0; i < n; ++i) r.emplace_back(1000 + 10 * i, 1.0 + i);
  r.emplace_back(1000 + 10 * n, 0.0);
  return r;
}

class RecordingGraphics : public platform::CellGraphics {
public:
  int Width() const override { return 100; }
  int Height() const override { return 16; }
  void SetForeColor(platform::Color c) override { color = c; }
  // Keeps the colour in force at the moment of drawing beside the coordinates, so a colour set too
  // late shows up as a wrong fifth value.
  void DrawLine(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2, static_cast<int>(color)}); }
  platform::Color color = 0;
  std::vector<std::array<int, 5>> lines;
};

}  // namespace

TEST_F(PeriodList, EmptyTable) {
  auto& w = Show({{0, 0.0}, {0, 0.0}});
  EXPECT_EQ(w.IdxCnt.Text(), "0/0");
  EXPECT_EQ(Buttons(), (State{{true, LocHelp::ClickAdd()}, off, off, off}));
  EXPECT_EQ(ListTag(), "");
  Press(w.AddPeriodButton);
  // Action 1 is an addition to an empty table. The tests below expect 2 for an addition after the
  // last period, 3 for an edit and 4 for a split.
  EXPECT_EQ(editor->Editing().periodAction, 1);
  EXPECT_EQ(editor->Editing().editedPeriod, "Empty table");
  EXPECT_EQ(editor->Editing().count, 0);
  EXPECT_EQ(editor->Editing().index, 0);
}

TEST_F(PeriodList, AddWithoutSelectionDescribesTheLastRow) {
  auto& w = Show(kThree);
  EXPECT_EQ(Buttons(), (State{{true, LocHelp::ClickAdd()}, off, off, off}));
  EXPECT_EQ(ListTag(), "Select a period to edit, to split or to delete it");
  w.EditTableList.SetScrollPosition(0);
  Press(w.AddPeriodButton);
  EXPECT_EQ(editor->Editing().periodAction, 2);
  // A period ends the day before the next record starts: the closing record is day 1300, so the
  // last period runs to 1299.
  EXPECT_EQ(editor->Editing().editedPeriod, "Last period: " + Day(1200) + " to " + Day(1299) + " at 3.0000 %");
  EXPECT_EQ(editor->Editing().count, 3);
  EXPECT_EQ(editor->Editing().index, 0);
  // The period of a selected row: Edit and Split hand over its index.
  w.EditTableList.SetListIndex(1);
  Press(w.EditPeriodButton);
  EXPECT_EQ(editor->Editing().periodAction, 3);
  EXPECT_EQ(editor->Editing().editedPeriod, "Period: " + Day(1100) + " to " + Day(1199) + " at 2.0000 %");
  // Row 1 becomes index 2 because record 0 is the count's place and the first period is record 1.
  EXPECT_EQ(editor->Editing().index, 2);
  Press(w.SplitPeriodButton);
  EXPECT_EQ(editor->Editing().periodAction, 4);
  EXPECT_EQ(editor->Editing().editedPeriod, "Period: " + Day(1100) + " to " + Day(1199) + " at 2.0000 %");
  // Add with a row selected still adds at the end.
  Press(w.AddPeriodButton);
  EXPECT_EQ(editor->Editing().periodAction, 2);
  // The index still follows the selected row, so action 2, not the index, marks this as an
  // addition at the end.
  EXPECT_EQ(editor->Editing().index, 2);
}

TEST_F(PeriodList, TableAtTheEndLimitNeedsASelectionToAdd) {
  auto& w = Show(kDefault);
  // The default table closes on day 108477, the limit, which leaves no day after its last period
  // for Add to use.
  EXPECT_EQ(Buttons(), (State{off, off, off, off}));
  w.EditTableList.SetListIndex(0);
  EXPECT_EQ(Buttons(), (State{{true, LocHelp::ClickAdd()},
                              {true, LocHelp::ClickEdit()},
                              {true, LocHelp::ClickSplit()},
                              {true, LocHelp::ClickDelete()}}));
  // One day before the limit, Add stays on without a selection.
  editor.reset();
  Show({{0, 0.0}, {366, 10.0}, {108476, 0.0}});
  EXPECT_EQ(Buttons(), (State{{true, LocHelp::ClickAdd()}, off, off, off}));
}

TEST_F(PeriodList, SplitNeedsTwoDays) {
  // Periods of 1, 2 and 5 days.
  auto& w = Show({{0, 0.0}, {1000, 1.0}, {1001, 2.0}, {1003, 3.0}, {1008, 0.0}});
  struct Case {
    int row;
    bool split;
  };
  // Row 0 runs from 1000 to 1000 and can't be divided. Row 1 runs from 1001 to 1002, just enough
  // for one day in each part.
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    w.EditTableList.SetListIndex(c.row);
    EXPECT_EQ(Buttons(), (State{{true, LocHelp::ClickAdd()},
                                {true, LocHelp::ClickEdit()},
                                {c.split, c.split ? LocHelp::ClickSplit() : "The selected period can't be split"},
                                {true, LocHelp::ClickDelete()}}))
        << "row " << c.row;
  }
}

TEST_F(PeriodList, SeveralRowsLeaveOnlyAdd) {
  auto& w = Show(kDefault);
  Put("T", Image(kThree));
  // Building the menu again also reloads the table: the label below counts 3 periods, while the
  // table shown first has 1.
  w.CreateEditTableMenu();
  w.EditTableList.SetListIndex(0);
  w.EditTableList.SetSelected(2, true);
  EXPECT_EQ(Buttons(), (State{{true, LocHelp::ClickAdd()}, off, off, off}));
  // With rows 0 and 2 selected, the label gives the first of them, 0 + 1.
  EXPECT_EQ(w.IdxCnt.Text(), "1/3");
}

TEST_F(PeriodList, LockedTableTakesNoEdit) {
  auto& w = Show(kThree);
  w.EditTableList.SetListIndex(1);
  w.ButtonLock.Action();
  ASSERT_TRUE(editor->Editing().table.locked);
  // Locking clears the selection, whereas unlocking further down keeps the row chosen in between.
  EXPECT_EQ(w.EditTableList.ListIndex(), -1);
  const std::pair<bool, std::string> locked{false, "Click the lock to edit the table"};
  EXPECT_EQ(Buttons(), (State{locked, locked, locked, locked}));
  EXPECT_EQ(ListTag(), "Click the lock to edit the table");
  EXPECT_EQ(w.ButtonLock.HelpTag(), "Click the lock to edit the table");
  w.EditTableList.SetListIndex(1);
  EXPECT_EQ(Buttons(), (State{locked, locked, locked, locked}));
  EXPECT_EQ(w.IdxCnt.Text(), "2/3");
  // The actions in these tests are numbered from 1, so a 0 that survives shows that neither
  // double-click nor the backspace key started one.
  editor->Editing().periodAction = 0;
  w.EditTableList.DoubleClick();
  platform::Keyboard().option = true;
  w.EditTableList.DoubleClick();
  w.KeyDown("\x08");
  EXPECT_EQ(editor->Editing().periodAction, 0);
  EXPECT_TRUE(fakes.alerts.shown.empty());
  // Unlocking leaves the selection alone.
  w.ButtonLock.Action();
  EXPECT_EQ(w.EditTableList.ListIndex(), 1);
  EXPECT_EQ(w.ButtonLock.HelpTag(), "Click the lock to prevent editing of the table");
  EXPECT_TRUE(w.EditPeriodButton.Enabled());
}

TEST_F(PeriodList, DoubleClickEditsAndOptionDoubleClickSplits) {
  auto& w = Show(kThree);
  w.EditTableList.SetListIndex(2);
  w.EditTableList.DoubleClick();
  CancelDialog();
  EXPECT_EQ(editor->Editing().periodAction, 3);
  EXPECT_EQ(editor->Editing().index, 3);
  platform::Keyboard().option = true;
  w.EditTableList.DoubleClick();
  // The first dialog was cancelled above, so finding it in front shows that the second
  // double-click opened it again.
  EXPECT_EQ(platform::Desktop::Front(), w.PeriodDialog());
  CancelDialog();
  EXPECT_EQ(editor->Editing().periodAction, 4);
}

TEST_F(PeriodList, HeadingPressesAreTakenOver) {
  auto& w = Show(kThree);
  EXPECT_TRUE(w.EditTableList.MouseDown(40, 0));
  // The heading covers y from 0 to 16 inclusive. True means the press is used up there, so no row
  // gets selected; 17 is passed on to the list.
  EXPECT_TRUE(w.EditTableList.MouseDown(40, 16));
  EXPECT_FALSE(w.EditTableList.MouseDown(40, 17));
  EXPECT_EQ(w.EditTableList.ListIndex(), -1);
}

TEST_F(PeriodList, ListSetUp) {
  auto& w = Show(kThree);
  const auto& list = w.EditTableList;
  EXPECT_EQ(list.ColumnCount(), 4);
  EXPECT_TRUE(list.HasHeading());
  EXPECT_TRUE(list.MultipleSelection());
  EXPECT_EQ(list.DefaultRowHeight(), 16);
  EXPECT_EQ(list.ColumnWidths(), "90*, 90*, 90*, 90*");
  const std::vector<std::pair<platform::Align, int>> expected{{platform::Align::Left, 5},
                                                              {platform::Align::Left, 5},
                                                              {platform::Align::Right, -4},
                                                              {platform::Align::Right, -4}};
  const std::vector<std::string> headings{"From", " to ", "Actual days", "Rate [%]"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(list.ColumnAlignment(c), expected[static_cast<size_t>(c)].first) << c;
    EXPECT_EQ(list.ColumnAlignmentOffset(c), expected[static_cast<size_t>(c)].second) << c;
    EXPECT_EQ(list.Heading(c), headings[static_cast<size_t>(c)]) << c;
  }
  RecordingGraphics g;
  EXPECT_FALSE(w.EditTableList.CellBackgroundPaint(g, 1, 2));
  // The line lies on the cell's bottom pixel row, 16 - 1 = 15, over the full width of 100.
  // Comparing the whole vector also rules out a second line.
  EXPECT_EQ(g.lines, (std::vector<std::array<int, 5>>{{0, 15, 100, 15, 0xEBEBEB}}));
}

TEST_F(PeriodList, PopupChangeSetsTheButtonsOnceAfterTheRefill) {
  // "A" is written before the editor opens so that the pop-up lists it, at row 0 ahead of "T".
  Put("A", Image(Periods(5)));
  auto& w = Show(kThree);
  w.EditTableList.SetListIndex(0);
  w.EditTableList.SetSelected(1, true);
  std::vector<std::string> shown;
  // The handler ignores which property changed, so whatever change the label reports adds an
  // entry. A single entry at the end therefore means a single update.
  w.IdxCnt.Changed.Add([&](platform::Prop) { shown.push_back(w.IdxCnt.Text()); });
  w.EditTableMenu.SetListIndex(0);  // "A"
  ASSERT_EQ(CurrentEditTableName(tables), "A");
  // Not "0/0": emptying the list with rows selected raised no button check.
  EXPECT_EQ(shown, std::vector<std::string>{"0/5"});
}

TEST_F(PeriodList, PositionLabel) {
  auto& w = Show(Periods(12));
  w.EditTableList.SetListIndex(2);
  EXPECT_EQ(w.IdxCnt.Text(), "3/12");
  w.EditTableList.SetListIndex(-1);
  EXPECT_EQ(w.IdxCnt.Text(), "0/12");
  editor.reset();
  // The reference w belongs to the editor just destroyed, so the new one is reached through the
  // pointer.
  Show({{0, 0.0}, {0, 0.0}});
  EXPECT_EQ(editor->IdxCnt.Text(), "0/0");
}

TEST_F(PeriodList, DraggedRowsEndWithReturnAndNoTab) {
  auto& w = Show(kThree);
  platform::DragItem item{"untouched"};
  EXPECT_TRUE(w.EditTableList.DragRow(item, 0));
  EXPECT_EQ(item.text, "untouched");
  w.EditTableList.SetListIndex(0);
  w.EditTableList.SetSelected(2, true);
  // Dragging one selected row carries the whole selection in list order, row 0 before row 2, and
  // leaves out the unselected row 1. With nothing selected, as above, the item stays as it was.
  EXPECT_TRUE(w.EditTableList.DragRow(item, 2));
  EXPECT_EQ(item.text,
            Day(1000) + "\t" + Day(1099) + "\t100\t1.0000\n" + Day(1200) + "\t" + Day(1299) + "\t100\t3.0000\n");
}
