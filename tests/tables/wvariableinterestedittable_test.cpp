// The table editor window: its pop-up of tables, activation and deactivation, menus, Copy and
// Select All, the Delete key, placement and per-language layout; a table that cannot be read.
#include <gtest/gtest.h>

#include <cmath>

#include "editorfixture.h"
#include "prefs/preferences.h"
#include "tables/wvariableinteresteditperiod.h"
#include "texts/lochelp.h"
#include "texts/locmessage.h"
#include "texts/locsavedstate.h"
#include "texts/locwindowtables.h"
#include "widgets/otcolors.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
using tablestest::kThree;
using tablestest::Records;
namespace fs = std::filesystem;

namespace {

// Keeps one editor at a time on the tables, output and preferences of the fixture. A test fills
// the folder and sets the current name before Open, because the window reads both while it opens.
class Editor : public tablestest::EditorTest {
protected:
  // Shows a fresh editor on the folder as it is.
  WVariableInterestEditTable& Open() {
    // The new editor is built before the old one is destroyed, and a reference from an earlier
    // Open dangles afterwards. Tests that open repeatedly therefore close the window first and
    // take the new reference.
    editor = std::make_unique<WVariableInterestEditTable>(tables, output, prefs);
    editor->Show();
    return *editor;
  }
  // Another window in front of the editor, and then gone again: what a sheet does.
  void AwayAndBack(const std::function<void()>& meanwhile = {}) {
    // Showing the second window deactivates the editor and closing it activates the editor again,
    // so whatever meanwhile does or checks happens while the editor is inactive.
    platform::Window other("Other");
    other.Show();
    if (meanwhile) meanwhile();
    other.Close();
  }
  // Goes through the program's own conversion, so expected texts follow the date format in force
  // when it is called.
  std::string Day(std::int32_t d) { return MDates::DaynumberToDateString(d); }

  std::unique_ptr<WVariableInterestEditTable> editor;
};

}  // namespace

TEST_F(Editor, TableWithoutPeriodsDisablesSavingAndCopy) {
  // An image starts with a {0, 0.0} record, then has one record per period with its first day and
  // rate, and ends with a closing record whose day is one past the last period. With only the
  // first and the closing record there is no period to list.
  Put("Empty", Image({{0, 0.0}, {0, 0.0}}));
  auto& w = Open();
  ASSERT_EQ(CurrentEditTableName(tables), "Empty");
  EXPECT_EQ(w.EditTableList.ListCount(), 0);
  for (const char* item : {"FileSaveResults", "FileSaveAsExcelDocument", "FileSaveAsWordDocument", "EditCopy"})
    EXPECT_FALSE(Enabled(item)) << item;
  for (const char* item : {"FilePrintResults", "FileNewTable", "FileDuplicateTable", "FileRenameTable",
                           "FileVariableInterestTables", "EditSelectAll"})
    EXPECT_TRUE(Enabled(item)) << item;
  // Select All stays enabled on an empty list and must simply leave nothing selected.
  Choose("EditSelectAll");
  EXPECT_EQ(w.EditTableList.SelCount(), 0);
}

TEST_F(Editor, DeleteTableNeedsASecondTable) {
  Put("A", Image(kThree));
  auto& w = Open();
  EXPECT_EQ(w.EditTableMenu.ListCount(), 1);
  EXPECT_FALSE(Enabled("FileDeleteTable"));
  // The file appears behind the open editor's back. The pop-up and the Delete item take notice
  // only when the editor is activated again, hence the switch away and back.
  Put("B", Image(kDefault));
  AwayAndBack();
  EXPECT_EQ(w.EditTableMenu.ListCount(), 2);
  EXPECT_TRUE(Enabled("FileDeleteTable"));
}

// B is written first, yet A must come up: the fallback is the first entry of the sorted pop-up,
// not the oldest file. The fallback also replaces the current name, and it raises no alert.
TEST_F(Editor, EmptyOrUnknownNameSelectsTheFirstTable) {
  Put("B", Image(kDefault));
  Put("A", Image(kThree));
  for (const char* name : {"", "Gone"}) {
    CurrentEditTableName(tables) = name;
    auto& w = Open();
    EXPECT_EQ(w.EditTableMenu.ListIndex(), 0) << name;
    EXPECT_EQ(w.EditTableMenu.Text(), "A") << name;
    EXPECT_EQ(CurrentEditTableName(tables), "A") << name;
    EXPECT_EQ(w.EditTableList.ListCount(), 3) << name;
    EXPECT_TRUE(Alerts().empty()) << name;
    w.Close();
  }
  // B is the second entry, so it can only appear because the name was honoured, not through the
  // fallback.
  CurrentEditTableName(tables) = "B";
  EXPECT_EQ(Open().EditTableMenu.Text(), "B");
}

TEST_F(Editor, ChoosingATableShowsItUnselectedWithItsLock) {
  Put("A", Image(kThree));
  Put("B", Image(kDefault));
  // The lock belongs to the file, so it is set before opening and must be picked up when the table
  // is chosen.
  SetFileLocked(Folder() / "B", true);
  auto& w = Open();
  EXPECT_EQ(SelectedRows(w.EditTableList), std::vector<int>{0});
  // Icon 1 stands for an unlocked table and icon 0 for a locked one.
  EXPECT_EQ(w.ButtonLock.Icon(), 1);
  w.EditTableMenu.SetListIndex(1);
  EXPECT_EQ(CurrentEditTableName(tables), "B");
  // Both days count: 108476 - 366 + 1 = 108,111 days.
  EXPECT_EQ(Rows(w.EditTableList),
            (std::vector<std::vector<std::string>>{{Day(366), Day(108476), "108,111", "10.0000"}}));
  EXPECT_TRUE(SelectedRows(w.EditTableList).empty());
  EXPECT_TRUE(editor->Editing().table.locked);
  EXPECT_EQ(w.ButtonLock.Icon(), 0);
  // Nothing is selected, so the part before the slash is 0; the part after it is the number of
  // rows.
  EXPECT_EQ(w.IdxCnt.Text(), "0/1");
  // The choice is the current table at the next opening too.
  w.Close();
  EXPECT_EQ(Open().EditTableMenu.Text(), "B");
}

TEST_F(Editor, FirstActivationSelectsTheFirstRow) {
  Put("A", Image(kThree));
  auto& w = Open();
  EXPECT_EQ(SelectedRows(w.EditTableList), std::vector<int>{0});
  EXPECT_EQ(w.IdxCnt.Text(), "1/3");
  EXPECT_TRUE(w.EditPeriodButton.Enabled());
  EXPECT_TRUE(w.ButtonLock.GetEnabled());
}

TEST_F(Editor, DeactivationKeepsTheFirstSelectedRow) {
  Put("A", Image(kThree));
  auto& w = Open();
  // SetListIndex leaves this row as the only one selected, or none for -1, while SetSelected adds
  // a row to the selection.
  w.EditTableList.SetListIndex(1);
  w.EditTableList.SetSelected(2, true);
  ASSERT_EQ(SelectedRows(w.EditTableList), (std::vector<int>{1, 2}));
  // Deactivation reduces the selection of rows 1 and 2 to its first row, held as a zero-based
  // index, and that row alone is selected on return.
  AwayAndBack([&] {
    EXPECT_EQ(editor->Editing().selected, 1);
    EXPECT_FALSE(w.ButtonLock.GetEnabled());
  });
  EXPECT_EQ(SelectedRows(w.EditTableList), std::vector<int>{1});
  EXPECT_TRUE(w.ButtonLock.GetEnabled());
  // Nothing selected at deactivation: nothing selected on return.
  w.EditTableList.SetListIndex(-1);
  AwayAndBack();
  EXPECT_TRUE(SelectedRows(w.EditTableList).empty());
}

TEST_F(Editor, AddedPeriodIsSelectedOnReturn) {
  Put("A", Image(kThree));
  auto& w = Open();
  // Clearing the selection first makes sure that the row selected at the end comes from the added
  // period and not from the row remembered before.
  w.EditTableList.SetListIndex(-1);
  w.AddPeriodButton.Push();
  ASSERT_EQ(editor->Editing().periodAction, 2);
  WVariableInterestEditPeriod* dialog = w.PeriodDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(platform::Desktop::Front(), dialog);
  // Only the last day and the rate are typed. The first day is left as the dialog proposes it,
  // which the image below shows to be 1300, the day after the last period. The last day 1399 is
  // inclusive, so the closing record moves to 1400.
  dialog->pdate(2).SetText(Day(1399));
  dialog->prate(1).SetText("4");
  dialog->OKButton.Push();
  EXPECT_EQ(platform::Desktop::Front(), &w);
  EXPECT_EQ(w.EditTableList.ListCount(), 4);
  EXPECT_EQ(SelectedRows(w.EditTableList), std::vector<int>{3});
  EXPECT_EQ(Get("A"), Image({{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.0}, {1300, 4.0}, {1400, 0.0}}));
}

TEST_F(Editor, CopyEndsEveryCellWithTabAndEveryRowWithReturn) {
  Put("A", Image(kThree));
  auto& w = Open();
  w.EditTableList.SetListIndex(0);
  w.EditTableList.SetSelected(2, true);
  ASSERT_TRUE(Enabled("EditCopy"));
  // A known text in the clipboard shows that the command replaces it and does not append to it.
  fakes.clipboard.text = "before";
  Choose("EditCopy");
  // Row 1 is not selected and must be skipped. The last cell of a row has its tab too, and the
  // rate is copied without a percent sign.
  const std::string expected =
      Day(1000) + "\t" + Day(1099) + "\t100\t1.0000\t\n" + Day(1200) + "\t" + Day(1299) + "\t100\t3.0000\t\n";
  EXPECT_EQ(fakes.clipboard.text, expected);
  Choose("EditSelectAll");
  EXPECT_EQ(SelectedRows(w.EditTableList), (std::vector<int>{0, 1, 2}));
  // No row selected: the menu item is off and the clipboard stays as it was.
  w.EditTableList.SetListIndex(-1);
  EXPECT_FALSE(Enabled("EditCopy"));
}

TEST_F(Editor, DeleteKeyAsksOnlyForOneSelectedPeriodOfAnUnlockedTable) {
  Put("A", Image(kThree));
  auto& w = Open();
  struct Case {
    const char* what;
    std::vector<int> rows;
    bool locked;
    bool asks;
  };
  const std::vector<Case> cases{
      {"no selection", {}, false, false},
      {"two rows", {0, 1}, false, false},
      {"locked table", {1}, true, false},
      {"one row", {1}, false, true},
  };
  for (const auto& c : cases) {
    // The button toggles the lock, so it is pressed only where the wanted state differs: once
    // before the locked case and once more before the last one.
    if (c.locked != editor->Editing().table.locked) w.ButtonLock.Action();
    w.EditTableList.SetListIndex(-1);
    for (int r : c.rows) w.EditTableList.SetSelected(r, true);
    fakes.alerts.answers = {2};  // Cancel
    // Backspace and forward delete must behave alike.
    for (const char* key : {"\x08", "\x7F"}) {
      fakes.alerts.shown.clear();
      EXPECT_FALSE(w.KeyDown(key)) << c.what;
      ASSERT_EQ(fakes.alerts.shown.size(), c.asks ? 1u : 0u) << c.what;
      if (c.asks) {
        EXPECT_EQ(fakes.alerts.shown[0].explanation, LocMessage::SureToDeletePeriod());
      }
      // An alert uses up its queued answer, so the answer is queued again and the rows are
      // selected again; the second key then meets the same state as the first.
      fakes.alerts.answers = {2};
      for (int r : c.rows) w.EditTableList.SetSelected(r, true);
    }
  }
  EXPECT_EQ(Get("A"), Image(kThree));
  // OK removes the period and writes the file.
  fakes.alerts.answers = {1};
  w.EditTableList.SetListIndex(1);
  w.KeyDown("\x08");
  // Only the record of day 1100 goes. As a period ends where the next record begins, the first one
  // now runs from day 1000 to 1199, and no gap is left.
  EXPECT_EQ(Get("A"), Image({{0, 0.0}, {1000, 1.0}, {1200, 3.0}, {1300, 0.0}}));
  EXPECT_EQ(w.EditTableList.ListCount(), 2);
  // Other keys do nothing.
  fakes.alerts.shown.clear();
  // One row of an unlocked table is selected, the state in which a delete key would ask, so only
  // the key makes the difference.
  w.EditTableList.SetListIndex(0);
  EXPECT_FALSE(w.KeyDown("a"));
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

TEST_F(Editor, LayoutPerLanguage) {
  Put("A", Image(kThree));
  struct Case {
    const char* lang;
    bool own;
  };
  for (const Case& c : {Case{"en", false}, Case{"de", true}, Case{"it", true}, Case{"fr", true}, Case{"nl", true}}) {
    texts::SetCurrentLanguage(c.lang);
    auto& w = Open();
    // The width the test platform gives a caption: ten bytes make 20 + 7 * 10 = 90, and the button
    // then gets 84.
    auto best = [](const platform::PushButton& b) { return 20 + 7 * static_cast<int>(b.Caption().size()); };
    // The languages with a layout of their own chain Add, Edit and Split from left 66 with gaps of
    // 6, so each position depends on the caption widths before it. English keeps fixed positions.
    if (c.own) {
      EXPECT_EQ(w.EditTableMenu.Left(), 60) << c.lang;
      EXPECT_EQ(w.AddPeriodButton.Left(), 66) << c.lang;
      EXPECT_EQ(w.AddPeriodButton.Width(), best(w.AddPeriodButton) - 6) << c.lang;
      EXPECT_EQ(w.EditPeriodButton.Left(), 66 + w.AddPeriodButton.Width() + 6) << c.lang;
      EXPECT_EQ(w.SplitPeriodButton.Left(), w.EditPeriodButton.Left() + w.EditPeriodButton.Width() + 6) << c.lang;
      EXPECT_EQ(w.SplitPeriodButton.Width(), best(w.SplitPeriodButton) - 6) << c.lang;
      EXPECT_EQ(w.DeletePeriodButton.Width(), best(w.DeletePeriodButton) - 6) << c.lang;
    } else {
      EXPECT_EQ(w.EditTableMenu.Left(), 80) << c.lang;
      EXPECT_EQ(w.AddPeriodButton.Left(), 79) << c.lang;
      EXPECT_EQ(w.EditPeriodButton.Left(), 141) << c.lang;
      EXPECT_EQ(w.SplitPeriodButton.Left(), 203) << c.lang;
      EXPECT_EQ(w.DeletePeriodButton.Width(), 62) << c.lang;
      EXPECT_EQ(w.AddPeriodButton.Width(), 50) << c.lang;
    }
    // Delete hangs on the window's right edge in every language: in English, in a window 400 wide,
    // it starts at 400 - 20 - 62 = 318.
    EXPECT_EQ(w.DeletePeriodButton.Left() + w.DeletePeriodButton.Width(), w.Width() - 20) << c.lang;
    EXPECT_EQ(w.TableLabel.Left(), 10) << c.lang;
    EXPECT_EQ(w.AddPeriodButton.Caption(), LocWindowTables::AddButton()) << c.lang;
    w.Close();
  }
}

TEST_F(Editor, PlacementCentresEveryOpeningUnlessTheStoredOneApplies) {
  Put("A", Image(kThree));
  // The second round finds the rectangle stored by the first and must still centre the window,
  // since windowPosition[1] has not been set.
  for (int opening = 0; opening < 2; ++opening) {
    auto& w = Open();
    // The main screen's available width is 1440.
    EXPECT_EQ(w.Left(), (1440 - 400) / 2) << opening;
    EXPECT_EQ(w.Width(), 400) << opening;
    EXPECT_EQ(w.Height(), 322) << opening;
    EXPECT_FALSE(w.isInitializing);
    w.SetBounds(30, 200, 450, 300);
    w.Close();
    // Closing stores the rectangle for the run.
    EXPECT_EQ(prefs.windowPlaces.windowSize[1], (std::array<std::int32_t, 4>{30, 200, 450, 300}));
    EXPECT_FALSE(prefs.windowPlaces.interestTablesShown);
  }
  // With the flag set the stored left, top and height apply, but the stored width of 320 comes out
  // as 400.
  prefs.windowPosition[1] = true;
  prefs.windowPlaces.windowSize[1] = {40, 120, 320, 293};
  auto& w = Open();
  EXPECT_EQ(w.Left(), 40);
  EXPECT_EQ(w.Top(), 120);
  EXPECT_EQ(w.Width(), 400);
  EXPECT_EQ(w.Height(), 293);
}

TEST_F(Editor, ShowEditorMakesOneEditorAndANewOneAfterClosing) {
  Put("A", Image(kThree));
  TableEditorSlot slot(tables, output, prefs);
  EXPECT_EQ(slot.OpenEditor(), nullptr);
  slot.ShowEditor();
  WVariableInterestEditTable* first = slot.OpenEditor();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(platform::Desktop::Front(), first);
  EXPECT_TRUE(prefs.windowPlaces.interestTablesShown);
  EXPECT_EQ(first->Title(), "Variable Interest Tables");
  slot.ShowEditor();
  EXPECT_EQ(slot.OpenEditor(), first);
  // Closing empties the slot, so first must not be used from here on.
  first->Close();
  EXPECT_EQ(slot.OpenEditor(), nullptr);
  slot.ShowEditor();
  ASSERT_NE(slot.OpenEditor(), nullptr);
  EXPECT_TRUE(slot.OpenEditor()->isInitializing == false);
  slot.OpenEditor()->Close();
}

// The row selected when the editor closed is selected again in the next editor of the run.
TEST_F(Editor, TheNextEditorSelectsTheRowOfTheLastOne) {
  Put("A", Image(kThree));
  TableEditorSlot slot(tables, output, prefs);
  slot.ShowEditor();
  // Row 2 is chosen because a first activation selects row 0 by itself and would hide a lost
  // selection.
  slot.OpenEditor()->EditTableList.SetListIndex(2);
  slot.OpenEditor()->Close();
  slot.ShowEditor();
  ASSERT_NE(slot.OpenEditor(), nullptr);
  EXPECT_EQ(SelectedRows(slot.OpenEditor()->EditTableList), std::vector<int>{2});
  slot.OpenEditor()->Close();
}

TEST_F(Editor, ActivationRenamesSaveAndPrint) {
  Put("A", Image(kThree));
  auto& file = *bar.Find("FileMenu");
  // Puts other texts on the items first, so that the new ones can only come from the editor's
  // activation.
  bar.Find("FileSaveResults")->SetText("Save Results...");
  bar.Find("FilePrintResults")->SetText("Print Results...");
  WVariableInterestEditTable::SetMenuBar(&bar);
  Open();
  EXPECT_EQ(file.Find("FileSaveResults")->Text(), "Save Table...");
  EXPECT_EQ(file.Find("FilePrintResults")->Text(), "Print Table...");
}

TEST_F(Editor, ChangedDateFormatShowsOnReturn) {
  Put("A", Image(kThree));
  auto& w = Open();
  ASSERT_EQ(w.EditTableList.Cell(0, 0), Day(1000));
  fakes.dateFormat.order = "DMY";
  fakes.dateFormat.separator = ".";
  // The format is held in a global, so changing the system's setting has no effect until it is
  // read again. The cells are finished texts and change only when the list is filled anew.
  MGlobalsAndConstants::gSystemFormat = MDates::SystemDateFormat();
  // What the application does on coming back with another date format.
  w.CreateEditTableMenu();
  // Day 1000 is 27 September 1906.
  EXPECT_EQ(w.EditTableList.Cell(0, 0), "27.09.1906");
  EXPECT_EQ(w.EditTableList.Cell(0, 0), Day(1000));
}

TEST_F(Editor, SheetKeepsTheEditorOpen) {
  Put("A", Image(kThree));
  auto& w = Open();
  w.sheetshown = true;
  EXPECT_FALSE(w.Close());
  EXPECT_TRUE(w.IsOpen());
  w.sheetshown = false;
  EXPECT_TRUE(w.Close());
}

TEST_F(Editor, EmptyFolderAtOpeningShowsNoTableUntilTheNextCheck) {
  CurrentEditTableName(tables) = "Kept";
  // Built without Show, so no activation runs a second folder check and the state after the first
  // one can be examined.
  WVariableInterestEditTable w(tables, output, prefs);
  // The folder check creates the folder and the default table without listing it.
  w.CreateEditTableMenu();
  EXPECT_EQ(w.EditTableMenu.ListCount(), 0);
  EXPECT_EQ(CurrentEditTableName(tables), "Kept");
  EXPECT_EQ(w.EditTableList.ListCount(), 0);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_TRUE(fs::exists(Folder() / "Default Table"));
  // Nothing can be added to, or written under, the name kept.
  EXPECT_FALSE(w.AddPeriodButton.Enabled());
  w.PeriodAdd(1000, 1999, 4.0);
  EXPECT_FALSE(fs::exists(Folder() / "Kept"));
  // Opened on such a folder, the editor shows the default table after its activation.
  CurrentEditTableName(tables) = "Kept";
  // Removes the folder together with the default table just created, so that the opening starts
  // from nothing again. Activation then checks a second time and lists the table.
  fs::remove_all(Folder());
  auto& shown = Open();
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(CurrentEditTableName(tables), "Default Table");
  EXPECT_EQ(shown.EditTableList.ListCount(), 1);
  EXPECT_TRUE(shown.ButtonLock.GetEnabled());
}

// A damaged table in the folder (a NaN rate, right-sized) is told once by the folder's scan and
// never offered: the editor opens on a sound table, with nothing more to say.
TEST_F(Editor, ADamagedTableIsToldOnceAndNotOffered) {
  Put("A", Image(kThree));
  Put("NaN", Image({{0, 0.0}, {2000, std::nan("")}, {2500, 0.0}}));
  CurrentEditTableName(tables) = "NaN";
  // Run before any editor exists, so that the one alert is known to come from the scan. Alerts()
  // hands over the alerts so far and clears them, which is why the message is examined before it
  // is called.
  tables.CheckTablesFolder();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_NE(fakes.alerts.shown[0].message.find("\"NaN\" in the folder \"" + Folder().string() + "\""),
            std::string::npos)
      << fakes.alerts.shown[0].message;
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocSavedState::TableDamaged()});
  auto& w = Open();
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(w.EditTableMenu.ListCount(), 1);
  EXPECT_EQ(w.EditTableMenu.Text(), "A");
  EXPECT_EQ(w.EditTableList.ListCount(), 3);
  EXPECT_TRUE(w.AddPeriodButton.Enabled());
}

TEST_F(Editor, UnreadableTableIsNeverWritten) {
  Put("A", Image(kThree));
  Put("Bad", Image(kDefault));
  auto& w = Open();
  ASSERT_EQ(w.EditTableMenu.Text(), "A");
  // Days that do not rise, written after the folder's scan listed the file: the read refuses it.
  const std::string bad = Image({{0, 0.0}, {2000, 1.0}, {1500, 2.0}, {2500, 0.0}});
  Put("Bad", bad);
  Alerts();
  w.EditTableMenu.SetListIndex(1);
  EXPECT_EQ(Alerts(), std::vector<std::string>{LocSavedState::TableOutOfOrder()});
  // The name stays on the table that could not be read, so the commands below are aimed at that
  // file and have to refuse by themselves.
  EXPECT_EQ(CurrentEditTableName(tables), "Bad");
  EXPECT_EQ(w.EditTableList.ListCount(), 0);
  EXPECT_EQ(w.IdxCnt.Text(), "0/0");
  for (auto* b : {&w.AddPeriodButton, &w.EditPeriodButton, &w.SplitPeriodButton, &w.DeletePeriodButton}) {
    EXPECT_FALSE(b->Enabled()) << b->Name();
    EXPECT_EQ(b->HelpTag(), LocHelp::ClickUnLock()) << b->Name();
  }
  EXPECT_FALSE(w.ButtonLock.GetEnabled());
  // The same icon as for a locked table, here on a disabled button.
  EXPECT_EQ(w.ButtonLock.Icon(), 0);
  EXPECT_FALSE(Enabled("FileRenameTable"));
  EXPECT_FALSE(Enabled("FileDuplicateTable"));
  // Deleting needs no readable contents, and two tables are still listed.
  EXPECT_TRUE(Enabled("FileDeleteTable"));

  // Every way of changing the table or its lock leaves the file alone.
  const auto before = fs::status(Folder() / "Bad").permissions();
  // The list is empty, so a period is feigned here; the calls must be stopped by the failed read
  // and not merely by an empty selection.
  editor->Editing().index = 1;
  editor->Editing().count = 1;
  w.PeriodAdd(3000, 3999, 4.0);
  w.PeriodEdit(2000, 2999, 4.0);
  w.PeriodSplit(2100, 4.0, 5.0);
  w.Editing().PeriodDelete();
  w.ButtonLock.Action();
  w.KeyDown("\x08");
  EXPECT_EQ(Get("Bad"), bad);
  EXPECT_EQ(fs::status(Folder() / "Bad").permissions(), before);
  EXPECT_TRUE(Alerts().empty());
  // Two start days are the first and the closing record alone: in memory too the table has stayed
  // without periods.
  EXPECT_TRUE(w.EditTableList.ListCount() == 0 && editor->Editing().table.startDay.size() == 2);
  // The activation's scan finds the damaged table again: the user was told, and it is offered no
  // more; the editor shows the sound table as usual.
  AwayAndBack();
  EXPECT_TRUE(Alerts().empty()) << "told once";
  EXPECT_EQ(w.EditTableMenu.ListCount(), 1);
  EXPECT_EQ(w.EditTableMenu.Text(), "A");
  EXPECT_FALSE(editor->Editing().readFailed);
  EXPECT_EQ(w.EditTableList.ListCount(), 3);
  EXPECT_TRUE(w.ButtonLock.GetEnabled());
  EXPECT_TRUE(Enabled("FileRenameTable"));
}
