// The table-name dialog in its four modes: opening, the name check at every change, OK per mode
// on the files, the delete question, the paste rule, activation and a rename whose write fails.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>

#include "editorfixture.h"
#include "plist/safefile.h"
#include "plist/savefailures.h"
#include "support/windowtitles.h"
#include "tables/wvariableinteresteditfilename.h"
#include "texts/interfacelanguage.h"
#include "texts/locmessage.h"
#include "texts/locsavedstate.h"

using namespace MTables;
using tablestest::Image;
using tablestest::kDefault;
using tablestest::kThree;
using tablestest::Records;
namespace fs = std::filesystem;

namespace {

// Drives the dialog as a user would: a test writes tables with Put, opens a mode through Open,
// types or clicks, and then reads both the dialog's controls and the folder on disk. The dialog is
// reached through the editor, so a reference from Open must not be used once the editor is reset.
// The editor member is destroyed before the base fixture, and so before the tables folder it was
// built on.
class NameDialog : public tablestest::EditorTest {
protected:
  // The editor on its current table, and the dialog that the File menu's command opened.
  WVariableInterestEditFilename& Open(const char* command, const std::string& current = "A") {
    // Set before the editor is built, because the new editor comes up on the current name. A later
    // call in the same test reuses the editor, which is how one test can walk through several
    // modes.
    CurrentEditTableName(tables) = current;
    if (!editor) {
      editor = std::make_unique<WVariableInterestEditTable>(tables, output, prefs);
      editor->Show();
    }
    Choose(command);
    // A fatal ASSERT needs a function returning void, and this one returns a reference, so EXPECT
    // has to do here.
    EXPECT_NE(editor->TableNameDialog(), nullptr);
    EXPECT_EQ(platform::Desktop::Front(), editor->TableNameDialog());
    // Beep counts in the tests therefore start at the opened dialog, whatever sounded on the way
    // to it.
    fakes.sound.beeps = 0;
    return *editor->TableNameDialog();
  }
  // The user types the name into the field, character by character.
  static void Type(WVariableInterestEditFilename& d, const std::string& text) {
    // Text goes in at the caret and nothing is cleared first, so typing "table" and then " j"
    // leaves "table j". The name check runs after each key. A string is sent byte by byte, so it
    // should hold plain ASCII.
    d.FilenameField.SetFocus();
    for (char c : text) d.FilenameField.TypeKey(std::string(1, c));
  }
  // The dialog marks a clashing table by drawing its row bold; the result holds the bold rows in
  // ascending order and is empty when there is no clash.
  static std::vector<int> BoldRows(const platform::ListBox& list) {
    std::vector<int> out;
    for (int r = 0; r < list.ListCount(); ++r)
      if (list.RowBold(r)) out.push_back(r);
    return out;
  }
  // Directory iteration has no fixed order, hence the sort. Subfolders are listed as well as
  // files, and the folder must exist, so a test calls Put first.
  std::vector<std::string> Files() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(Folder())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  bool Locked(const std::string& name) { return FileLocked(Folder() / name); }

  std::unique_ptr<WVariableInterestEditTable> editor;
};

// A table without periods is still two records, both of day 0 and rate 0, and that is what a new
// table's file must hold.
const Records kEmpty{{0, 0.0}, {0, 0.0}};

}  // namespace

// One editor serves all four modes, so the test also shows that a mode leaves nothing behind for
// the next one: texts, positions and focus have to be set afresh at each opening.
TEST_F(NameDialog, OpeningInEachMode) {
  Put("A", Image(kThree));
  Put("B", Image(kDefault));
  struct Case {
    const char* command;
    const char* title;
    const char* current;
    const char* prompt;
    int promptTop, fieldTop, captionTop, listTop, listHeight;
    bool field;
  };
  // Duplicate and Rename show the current table's line, which pushes the rest down by 24: prompt
  // 50 to 74, field 70 to 94, caption 94 to 118, list 114 to 138. The list gives up the same 24 in
  // height, so its bottom stays at 290 (114 + 176 and 138 + 152). Delete hides field and caption
  // and moves the list up to 70.
  const std::vector<Case> cases{
      {"FileNewTable", "Create a new table", "", "Enter a name for the new table:", 50, 70, 94, 114, 176, true},
      {"FileDuplicateTable", "Duplicate the current table", "A", "Enter a name for the duplicate table:", 74, 94, 118,
       138, 152, true},
      {"FileRenameTable", "Rename the current table", "A", "Enter a new name for the current table:", 74, 94, 118, 138,
       152, true},
      {"FileDeleteTable", "Delete a table", "", "Select the table you want to delete:", 50, 94, 118, 70, 176, false},
  };
  for (const Case& c : cases) {
    auto& d = Open(c.command);
    EXPECT_EQ(d.LabelTitle.Text(), c.title) << c.command;
    EXPECT_EQ(d.CurrentName.Text(), c.current) << c.command;
    // The caption goes blank together with the name, so New and Delete show no caption without a
    // table beside it.
    EXPECT_EQ(d.CurrentLabel.Text(), std::string(c.current).empty() ? "" : "Current table:") << c.command;
    EXPECT_EQ(d.WhatToDo.Text(), c.prompt) << c.command;
    EXPECT_EQ(d.WhatToDo.Top(), c.promptTop) << c.command;
    EXPECT_EQ(d.FilenameField.Visible(), c.field) << c.command;
    EXPECT_EQ(d.FilenameField.Top(), c.fieldTop) << c.command;
    EXPECT_EQ(d.ExistingItems.Visible(), c.field) << c.command;
    EXPECT_EQ(d.ExistingItems.Text(), "Existing tables:") << c.command;
    EXPECT_EQ(d.ExistingItems.Top(), c.captionTop) << c.command;
    EXPECT_EQ(d.LabelExists.Top(), c.captionTop) << c.command;
    EXPECT_EQ(d.FilenameList.Top(), c.listTop) << c.command;
    EXPECT_EQ(d.FilenameList.Height(), c.listHeight) << c.command;
    EXPECT_EQ(d.Height(), 352) << c.command;
    EXPECT_EQ(d.FilenameField.Text(), "") << c.command;
    EXPECT_EQ(d.LabelExists.Text(), "") << c.command;
    EXPECT_FALSE(d.OKButton.Enabled()) << c.command;
    // The buttons are placed from the right: OK ends at 380, and Cancel ends 12 to the left of
    // wherever OK begins, so the caption widths don't matter.
    EXPECT_EQ(d.OKButton.Left() + d.OKButton.Width(), 380) << c.command;
    EXPECT_EQ(d.CancelButton.Left() + d.CancelButton.Width(), d.OKButton.Left() - 12) << c.command;
    // Field and list are of different classes, so one pointer is cast to their common base to give
    // the conditional a single type. Delete has no field to type in, and the list takes the focus
    // instead.
    EXPECT_EQ(d.Focus(), c.field ? static_cast<platform::Control*>(&d.FilenameField) : &d.FilenameList) << c.command;
    EXPECT_EQ(Rows(d.FilenameList).size(), 2u) << c.command;
    EXPECT_EQ(d.FilenameList.Cell(1, 0), "B") << c.command;
    EXPECT_TRUE(editor->sheetshown);
    EXPECT_EQ(d.Owner(), editor.get()) << c.command;
    // While the sheet is up the editor's close box is off; Cancel below must bring it back along
    // with the sheetshown flag.
    EXPECT_FALSE(widths.closeBoxes.at(editor.get()));
    EXPECT_EQ(fakes.sound.beeps, 0);
    d.CancelButton.Push();
    EXPECT_FALSE(editor->sheetshown);
    EXPECT_TRUE(widths.closeBoxes.at(editor.get()));
  }
  // Opening and cancelling all four modes has left the folder as it was.
  EXPECT_EQ(Files(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(NameDialog, NameOfAnExistingTableInAnotherCaseClashes) {
  // Twelve tables, A to L, put "Table J" at row 9, far enough down that the list has to scroll to
  // show it.
  for (char c = 'A'; c <= 'L'; ++c) Put(std::string("Table ") + c, Image(kThree));
  auto& d = Open("FileNewTable", "Table A");
  // "table" is the beginning of all twelve names but equals none, and only a whole name counts as
  // a clash.
  Type(d, "table");
  EXPECT_TRUE(d.OKButton.Enabled());
  EXPECT_EQ(d.LabelExists.Text(), "");
  // Two keys, one beep: "table " is still free, and "table j" then matches "Table J" without
  // regard to case.
  Type(d, " j");
  EXPECT_EQ(BoldRows(d.FilenameList), std::vector<int>{9});
  EXPECT_EQ(d.FilenameList.ScrollPosition(), 9);
  EXPECT_EQ(d.LabelExists.Text(), "Table exists!");
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_FALSE(d.OKButton.Enabled());
  // Every check that finds the clash beeps again.
  d.FilenameField.SetText(d.FilenameField.Text());
  EXPECT_EQ(fakes.sound.beeps, 2);
  // "table jx" is free again, so the bold row, the message and the disabled OK must all be undone,
  // and silently.
  Type(d, "x");
  EXPECT_TRUE(BoldRows(d.FilenameList).empty());
  EXPECT_EQ(d.LabelExists.Text(), "");
  EXPECT_TRUE(d.OKButton.Enabled());
  EXPECT_EQ(fakes.sound.beeps, 2);
}

TEST_F(NameDialog, EmptyAndDotNames) {
  Put("A", Image(kThree));
  auto& d = Open("FileNewTable");
  Type(d, "N");
  EXPECT_TRUE(d.OKButton.Enabled());
  // The backspace key empties the field. An empty name turns OK off but counts as unfinished
  // rather than wrong, so there is neither message nor beep.
  d.FilenameField.TypeKey("\x08");
  EXPECT_FALSE(d.OKButton.Enabled());
  EXPECT_EQ(d.LabelExists.Text(), "");
  EXPECT_EQ(fakes.sound.beeps, 0);
  // Both steps of the typing are invalid, first "." and then ".x", which makes two beeps.
  Type(d, ".x");
  EXPECT_FALSE(d.OKButton.Enabled());
  EXPECT_EQ(d.LabelExists.Text(), "Invalid name!");
  EXPECT_EQ(fakes.sound.beeps, 2);
  // ":" and "/" never get in.
  d.FilenameField.SetText("");
  Type(d, "a:b/c");
  EXPECT_EQ(d.FilenameField.Text(), "abc");
}

TEST_F(NameDialog, ARowClickedInANamingModeSelectsNothing) {
  Put("A", Image(kThree));
  Put("B", Image(kThree));
  auto& d = Open("FileRenameTable");
  Type(d, "New");
  // The focus is moved to the list on purpose, so that the check below proves the dialog handed it
  // back to the field.
  d.FilenameList.SetFocus();
  d.FilenameList.SetListIndex(1);
  EXPECT_EQ(d.FilenameList.ListIndex(), -1);
  EXPECT_EQ(d.Focus(), &d.FilenameField);
  EXPECT_EQ(d.FilenameField.Text(), "New");
  EXPECT_TRUE(d.OKButton.Enabled());
}

TEST_F(NameDialog, DeleteAsksAndDeletesEvenALockedTable) {
  Put("A", Image(kThree));
  Put("B", Image(kDefault));
  Put("C", Image(kDefault));
  // The lock changes the wording of the question but must not stop the deletion.
  SetFileLocked(Folder() / "B", true);
  auto& d = Open("FileDeleteTable", "C");
  d.FilenameList.SetListIndex(1);
  EXPECT_TRUE(d.OKButton.Enabled());
  // Answer 2 declines. The dialog stays open, but the selection is dropped and OK goes off, so the
  // row has to be picked again before a second attempt.
  fakes.alerts.answers = {2};
  d.OKButton.Push();
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].message, "Caution");
  EXPECT_EQ(fakes.alerts.shown[0].explanation,
            "The table \"B\" is locked.\rAre you sure you want to delete this table?");
  EXPECT_TRUE(d.IsOpen());
  EXPECT_EQ(d.FilenameList.ListIndex(), -1);
  EXPECT_FALSE(d.OKButton.Enabled());
  EXPECT_EQ(Files(), (std::vector<std::string>{"A", "B", "C"}));
  d.FilenameList.SetListIndex(1);
  d.OKButton.Push();
  EXPECT_FALSE(d.IsOpen());
  EXPECT_EQ(Files(), (std::vector<std::string>{"A", "C"}));
  // Another table's deletion leaves the current name.
  EXPECT_EQ(CurrentEditTableName(tables), "C");
  EXPECT_EQ(editor->EditTableMenu.Text(), "C");
}

TEST_F(NameDialog, DeletingTheShownTableEmptiesTheCurrentName) {
  Put("A", Image(kThree));
  Put("B", Image(kDefault));
  // The table to delete is also the current one, at row 1, so its name may not outlive the file.
  auto& d = Open("FileDeleteTable", "B");
  d.FilenameList.SetListIndex(1);
  // The name as the sheet goes, before the editor's activation picks a table.
  std::string during = "unset";
  // The handler records the name at the first change of window order that finds the dialog hidden.
  // The "unset" value keeps later changes from overwriting it, since by then the editor has chosen
  // another table.
  const int watch = platform::Desktop::OrderChanged().Add([&] {
    if (!d.Visible() && during == "unset") during = CurrentEditTableName(tables);
  });
  fakes.alerts.answers = {1};
  d.OKButton.Push();
  // The handler holds references to locals of this test, so it has to be taken off before they go
  // out of scope.
  platform::Desktop::OrderChanged().Remove(watch);
  EXPECT_EQ(fakes.alerts.shown.at(0).explanation, "Are you sure you want to delete the table \"B\"?");
  EXPECT_EQ(during, "");
  // The editor then shows the first table.
  EXPECT_EQ(CurrentEditTableName(tables), "A");
  EXPECT_EQ(editor->EditTableMenu.Text(), "A");
}

TEST_F(NameDialog, NewTableIsEmptyAndUnlocked) {
  Put("A", Image(kThree));
  // The current table is locked so that a lock wrongly passed on to the new table would show.
  SetFileLocked(Folder() / "A", true);
  auto& d = Open("FileNewTable");
  Type(d, "Fresh");
  d.OKButton.Push();
  EXPECT_FALSE(d.IsOpen());
  EXPECT_EQ(Get("Fresh"), Image(kEmpty));
  EXPECT_FALSE(Locked("Fresh"));
  EXPECT_TRUE(Locked("A"));
  EXPECT_EQ(CurrentEditTableName(tables), "Fresh");
  EXPECT_EQ(editor->EditTableMenu.Text(), "Fresh");
  // The editor's own copy must agree with the file: unlocked, and so open to a first period.
  EXPECT_FALSE(editor->Editing().table.locked);
  EXPECT_TRUE(editor->AddPeriodButton.Enabled());
}

TEST_F(NameDialog, DuplicateKeepsPeriodsAndLock) {
  Put("A", Image(kThree));
  SetFileLocked(Folder() / "A", true);
  auto& d = Open("FileDuplicateTable");
  Type(d, "Copy of A");
  d.OKButton.Push();
  EXPECT_EQ(Get("Copy of A"), Image(kThree));
  // Unlike a new table, a duplicate takes over the lock of its source, and the source keeps its
  // bytes.
  EXPECT_TRUE(Locked("Copy of A"));
  EXPECT_EQ(Get("A"), Image(kThree));
  EXPECT_EQ(CurrentEditTableName(tables), "Copy of A");
  EXPECT_EQ(editor->EditTableMenu.Text(), "Copy of A");
}

TEST_F(NameDialog, RenameMovesPeriodsAndLock) {
  Put("A", Image(kThree));
  Put("Other", Image(kDefault));
  SetFileLocked(Folder() / "A", true);
  auto& d = Open("FileRenameTable");
  // Only the letter case changed: the same table.
  Type(d, "a");
  EXPECT_FALSE(d.OKButton.Enabled());
  EXPECT_EQ(d.LabelExists.Text(), "Table exists!");
  // The field now reads "a2", which is free. In the sorted listing below "Other" comes before "a2"
  // because capitals sort ahead of small letters, and "A" is gone.
  Type(d, "2");
  d.OKButton.Push();
  EXPECT_EQ(Files(), (std::vector<std::string>{"Other", "a2"}));
  EXPECT_EQ(Get("a2"), Image(kThree));
  EXPECT_TRUE(Locked("a2"));
  EXPECT_EQ(CurrentEditTableName(tables), "a2");
  EXPECT_EQ(editor->EditTableMenu.Text(), "a2");
}

TEST_F(NameDialog, RenameWhoseWriteFailsKeepsTheOldFile) {
  // A leading record, forty periods from day 1000 to 1039 and a closing record at 1040 make a file
  // longer than the 100 bytes allowed below.
  Records many{{0, 0.0}};
  for (int i = 0; i < 40; ++i) many.emplace_back(1000 + i, 1.0 + i);
  many.emplace_back(1040, 0.0);
  Put("A", Image(many));
  SetFileLocked(Folder() / "A", true);
  auto& d = Open("FileRenameTable");
  Type(d, "B");
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error that the program can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Lowering the soft limit alone allows it to be raised again afterwards without special rights.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  d.OKButton.Push();
  // The limit holds for the whole process, so it is lifted right after the push, before anything
  // else is written.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(Alerts(), std::vector<std::string>{"The table \"B\" could not be saved in the folder \"" +
                                               Folder().string() + "\".\rReason: the file is too large."});
  EXPECT_FALSE(d.IsOpen());
  // No partial "B" stays behind, and the old file keeps its name, bytes and lock, so a failed
  // rename loses nothing.
  EXPECT_EQ(Files(), std::vector<std::string>{"A"});
  EXPECT_EQ(Get("A"), Image(many));
  EXPECT_TRUE(Locked("A"));
  // The editor then shows the first table, the old one.
  EXPECT_EQ(editor->EditTableMenu.Text(), "A");
}

// The tables folder refuses the new file: the user hears once why, naming the table and the
// folder, and nothing more of a lock that there is no file to carry.
TEST_F(NameDialog, ANewTableWhoseSaveIsRefusedIsToldOnce) {
  Put("A", Image(kThree));
  for (const auto& [step, error, reason] : savefailures::kSaveFailures) {
    SCOPED_TRACE(reason);
    auto& d = Open("FileNewTable");
    Type(d, "Fresh");
    // Called for its side effect: it empties the list of alerts, so the check below sees just what
    // OK brings up.
    Alerts();
    {
      // The fault object lives for this block alone, with the push of OK inside it. The folder
      // must come out unchanged, since the next round uses the name "Fresh" again.
      plistfiles::SaveFault fault(step, error);
      d.OKButton.Push();
    }
    EXPECT_EQ(Alerts(), std::vector<std::string>{"The table \"Fresh\" could not be saved in the folder \"" +
                                                 Folder().string() + "\".\rReason: " + reason + "."});
    EXPECT_EQ(Files(), std::vector<std::string>{"A"});
  }
}

TEST_F(NameDialog, NameOfAnotherItemOfTheFolderIsRefused) {
  Put("A", Image(kThree));
  Put("notes.txt", "not a table");
  fs::create_directory(Folder() / "Archive");
  auto& d = Open("FileNewTable");
  for (const char* typed : {"NOTES.TXT", "Archive"}) {
    d.FilenameField.SetText("");
    Type(d, typed);
    // Neither name is taken for an existing table while it is typed; the clash with another file
    // or folder comes out when OK is pushed. "NOTES.TXT" also shows that case is ignored there,
    // while the message quotes the name as typed.
    ASSERT_TRUE(d.OKButton.Enabled()) << typed;
    fakes.alerts.shown.clear();
    d.OKButton.Push();
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << typed;
    EXPECT_EQ(fakes.alerts.shown[0].message, "Error");
    EXPECT_EQ(fakes.alerts.shown[0].explanation,
              "A file named \"" + std::string(typed) +
                  "\" already exists in the Tables folder.\rPlease choose another name.");
    EXPECT_TRUE(d.IsOpen());
    // OK stays off after the refusal until the text changes; below, "Archive2" turns it on again.
    EXPECT_FALSE(d.OKButton.Enabled());
  }
  EXPECT_EQ(Get("notes.txt"), "not a table");
  EXPECT_EQ(Files(), (std::vector<std::string>{"A", "Archive", "notes.txt"}));
  EXPECT_EQ(CurrentEditTableName(tables), "A");
  // The next change checks the name again.
  Type(d, "2");
  EXPECT_TRUE(d.OKButton.Enabled());
}

TEST_F(NameDialog, PasteRule) {
  Put("A", Image(kThree));
  auto& d = Open("FileNewTable");
  Type(d, "ab");
  struct Case {
    std::string clipboard;
    int selStart;
    bool allowed;
  };
  // Length is judged on the clipboard alone: 31 characters pass although the field already holds
  // "ab", and 32 do not. A leading dot matters only at position 0, where it would begin the name;
  // at position 2 the result is "ab.x".
  const std::vector<Case> cases{
      {std::string(31, 'x'), 2, true},
      {std::string(32, 'x'), 2, false},
      {".x", 2, true},
      {".x", 0, false},
      {"x", 0, true},
      {std::string(31, 'x'), 0, true},
  };
  for (const Case& c : cases) {
    fakes.clipboard.text = c.clipboard;
    d.FilenameField.SetSelStart(c.selStart);
    EXPECT_EQ(d.ClipboardOK(), c.allowed) << c.clipboard << " at " << c.selStart;
    // The menu item has to follow the dialog's own answer for each clipboard and caret position.
    EXPECT_EQ(Enabled("EditPaste"), c.allowed) << c.clipboard << " at " << c.selStart;
  }
}

TEST_F(NameDialog, ComingBackRefreshesTheListAndChecksAgain) {
  Put("A", Image(kThree));
  auto& d = Open("FileNewTable");
  Type(d, "zeta");
  EXPECT_TRUE(d.OKButton.Enabled());
  {
    // Showing and closing another window makes the dialog lose and regain the front. The table is
    // written in between, so nothing typed in the dialog could have triggered the new check.
    platform::Window other("Other application");
    other.Show();
    Put("Zeta", Image(kDefault));
    other.Close();
  }
  EXPECT_EQ(platform::Desktop::Front(), &d);
  EXPECT_EQ(Rows(d.FilenameList).size(), 2u);
  EXPECT_EQ(BoldRows(d.FilenameList), std::vector<int>{1});
  EXPECT_EQ(d.LabelExists.Text(), "Table exists!");
  EXPECT_FALSE(d.OKButton.Enabled());
}

TEST_F(NameDialog, QuitBeepsAndIsLeftToTheApplication) {
  Put("A", Image(kThree));
  Open("FileNewTable");
  // The false result means that no handler here took the command; the beep is the dialog's whole
  // response. The editor likewise refuses to close while its sheet is open.
  EXPECT_FALSE(Choose("FileQuit"));
  EXPECT_EQ(fakes.sound.beeps, 1);
  EXPECT_FALSE(editor->Close());
}

// The current table's caption and name stand side by side in each language; the name keeps its
// right edge. How the texts fit in the drawn font, tests/qt/tst_languagefit.cpp measures.
TEST_F(NameDialog, CurrentNamePerLanguage) {
  Put("A", Image(kThree));
  struct Places {
    const char* lang;
    int captionWidth, nameLeft;
  };
  // The name's left edge varies with the language while its right edge stays at 380, so its width
  // runs from 281 in English (380 - 99) down to 260 in German (380 - 120).
  for (const Places& p : {Places{"en", 85, 99}, Places{"fr", 85, 102}, Places{"it", 85, 110}, Places{"nl", 85, 102},
                          Places{"de", 96, 120}}) {
    texts::SetCurrentLanguage(p.lang);
    // These are the two modes that show the current table's name.
    for (const char* command : {"FileDuplicateTable", "FileRenameTable"}) {
      auto& d = Open(command);
      EXPECT_EQ(d.CurrentLabel.Left(), 20) << p.lang << " " << command;
      EXPECT_EQ(d.CurrentLabel.Width(), p.captionWidth) << p.lang << " " << command;
      EXPECT_EQ(d.CurrentName.Left(), p.nameLeft) << p.lang << " " << command;
      EXPECT_EQ(d.CurrentName.Left() + d.CurrentName.Width(), 380) << p.lang << " " << command;
      d.CancelButton.Push();
    }
  }
}

// The table editor and its dialogs are titled in the user's language by what they are for: the
// name dialog by its command (never by the class's name), the period dialog by its action.
TEST_F(NameDialog, EveryDialogIsTitledInTheLanguage) {
  Put("A", Image(kThree));
  Put("B", Image(kDefault));
  struct TitleCase {
    const char* command;
    const char* key;
    const char* english;
  };
  const TitleCase nameDialogTitles[] = {
      {"FileNewTable", "LocWindowTables.NewTableTitle", "Create a new table"},
      {"FileDuplicateTable", "LocWindowTables.DuplicateTableTitle", "Duplicate the current table"},
      {"FileRenameTable", "LocWindowTables.RenameTableTitle", "Rename the current table"},
      {"FileDeleteTable", "LocWindowTables.DeleteTableTitle", "Delete a table"},
  };
  for (const auto& language : texts::kInterfaceLanguages) {
    texts::SetCurrentLanguage(std::string(language.code));
    // The editor's own title is checked at the end of the round, so an editor from the previous
    // language must not be reused; the first Open builds a new one.
    editor.reset();
    for (const TitleCase& c : nameDialogTitles) {
      auto& d = Open(c.command);
      windowtitles::ExpectTitle(d, language.code, c.key, c.english, c.command);
      d.CancelButton.Push();
    }
    windowtitles::ExpectTitle(*editor, language.code, "LocWindowTables.TableTitle", "Variable Interest Tables",
                              "the table editor");
  }
}
