// The table-name dialog on screen, opened from the editor's File menu: new, duplicate, rename and
// delete on a tables folder in a temporary directory, the files checked after each, and a name
// clash shown in bold in the list.
#include "tables/wvariableinteresteditfilename.h"
#include "tablesqt.h"

using tablesqt::kDefault;
using tablesqt::kThree;

// Each test makes its own Environment first and the editor after it, so the editor is destroyed
// before the tables and preferences it was given.
class TableNameDialogTest : public QObject {
  Q_OBJECT
private slots:
  void newDuplicateRenameAndDelete();
  void clashingRowIsBold();
};

namespace {

// Types the name into the dialog's field and clicks OK, or presses Return (OK is the default
// button).
void NameAndOK(tablesqt::Environment& env, WVariableInterestEditFilename& d, const QString& name,
               bool byReturn = false) {
  // The dialog's model names the field, and the Environment finds the Qt widget showing it, so the
  // typing goes through real key events.
  QLineEdit* edit = env.EditOf(d, d.FilenameField);
  QVERIFY(edit && edit->isVisible());
  edit->setFocus();
  QTest::keyClicks(edit, name);
  auto* ok = env.WidgetOf<QPushButton>(d, d.OKButton);
  // Checked after typing because a name that clashes disables OK, so callers must pass a name not
  // yet in the folder.
  QVERIFY(ok && ok->isEnabled());
  if (byReturn)
    QTest::keyClick(edit, Qt::Key_Return);
  else
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace

void TableNameDialogTest::newDuplicateRenameAndDelete() {
  tablesqt::Environment env;
  env.Put("A", kThree);
  MTables::CurrentEditTableName(env.tables) = "A";
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();

  env.ChooseMenu("FileMenu", "FileNewTable");
  WVariableInterestEditFilename* d = editor.TableNameDialog();
  QVERIFY(d && d->IsOpen());
  NameAndOK(env, *d, "Fresh");
  QVERIFY(!d->IsOpen());
  QCOMPARE(env.Files(), (std::vector<std::string>{"A", "Fresh"}));
  // A new table starts with two rows of zeros, not as an empty file.
  QCOMPARE(env.Get("Fresh"), tablesqt::Image({{0, 0.0}, {0, 0.0}}));
  QCOMPARE(editor.EditTableMenu.Text(), std::string("Fresh"));

  // The menu now stands on Fresh. Row 0 is A, which Duplicate must take as its source.
  editor.EditTableMenu.SetListIndex(0);
  env.ChooseMenu("FileMenu", "FileDuplicateTable");
  d = editor.TableNameDialog();
  QVERIFY(d && d->IsOpen());
  QCOMPARE(d->CurrentName.Text(), std::string("A"));
  NameAndOK(env, *d, "Copy");
  QCOMPARE(env.Files(), (std::vector<std::string>{"A", "Copy", "Fresh"}));
  QCOMPARE(env.Get("Copy"), tablesqt::Image(kThree));
  // The copy becomes the current table, so the rename below acts on Copy without another
  // selection.
  QCOMPARE(MTables::CurrentEditTableName(env.tables), std::string("Copy"));

  env.ChooseMenu("FileMenu", "FileRenameTable");
  d = editor.TableNameDialog();
  NameAndOK(env, *d, "Renamed", true);
  QCOMPARE(env.Files(), (std::vector<std::string>{"A", "Fresh", "Renamed"}));
  QCOMPARE(env.Get("Renamed"), tablesqt::Image(kThree));
  QCOMPARE(editor.EditTableMenu.Text(), std::string("Renamed"));

  env.ChooseMenu("FileMenu", "FileDeleteTable");
  d = editor.TableNameDialog();
  auto* list = env.WidgetOf<QTableView>(*d, d->FilenameList);
  QVERIFY(list);
  // Polled, since the click below needs row 1 to be there already.
  QTRY_COMPARE(list->model()->rowCount(), 3);
  // visualRect is in viewport coordinates, so the viewport gets the click. The rows are A, Fresh,
  // Renamed, which makes row 1 Fresh.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
  QCOMPARE(d->FilenameList.ListIndex(), 1);
  // Set before OK is clicked, because the confirmation is asked and answered within that click.
  // With this answer the delete goes ahead.
  env.fakes.alerts.answers = {1};
  QTest::mouseClick(env.WidgetOf<QPushButton>(*d, d->OKButton), Qt::LeftButton);
  QCOMPARE(env.fakes.alerts.shown.back().explanation,
           std::string("Are you sure you want to delete the table \"Fresh\"?"));
  QVERIFY(!d->IsOpen());
  QCOMPARE(env.Files(), (std::vector<std::string>{"A", "Renamed"}));
  QCOMPARE(editor.EditTableMenu.ListCount(), 2);
}

void TableNameDialogTest::clashingRowIsBold() {
  tablesqt::Environment env;
  // One table per letter, so a table's row is its letter's distance from A, and the list is long
  // enough to scroll.
  for (char c = 'A'; c <= 'Z'; ++c) env.Put(std::string("Table ") + c, kDefault);
  MTables::CurrentEditTableName(env.tables) = "Table A";
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();
  env.ChooseMenu("FileMenu", "FileRenameTable");
  WVariableInterestEditFilename* d = editor.TableNameDialog();
  QVERIFY(d);
  qtui::WindowHost* sheet = env.hosts.HostOf(*d);
  QVERIFY(sheet);
  QCOMPARE(sheet->parentWidget(), static_cast<QWidget*>(env.hosts.HostOf(editor)));
  QLineEdit* edit = env.EditOf(*d, d->FilenameField);
  edit->setFocus();
  // Typed in lower case to show that the clash ignores case: "table n" matches Table N, at row 'N'
  // - 'A' = 13.
  QTest::keyClicks(edit, "table n");
  QCOMPARE(d->LabelExists.Text(), std::string("Table exists!"));
  auto* list = env.WidgetOf<QTableView>(*d, d->FilenameList);
  QTRY_VERIFY(list->model()->index(13, 0).data(Qt::FontRole).value<QFont>().bold());
  // Row 12, Table M, shows that only the clashing name's font changes, not its neighbour's.
  QVERIFY(!list->model()->index(12, 0).data(Qt::FontRole).value<QFont>().bold());
  QVERIFY(!env.WidgetOf<QPushButton>(*d, d->OKButton)->isEnabled());
  // The clash scrolled to the top of the list.
  QTRY_COMPARE(list->rowAt(0), 13);
  QTest::mouseClick(env.WidgetOf<QPushButton>(*d, d->CancelButton), Qt::LeftButton);
  QCOMPARE(env.Files().size(), size_t(26));
}

// Supplies main with the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TableNameDialogTest)
#include "tst_tablenamedialog.moc"
