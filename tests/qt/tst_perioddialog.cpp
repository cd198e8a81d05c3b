// The period dialog on screen, opened from the editor's buttons in each of its four modes: the
// user types into the fields, and the table file changes on OK (Return) and not on Cancel.
#include "tables/wvariableinteresteditperiod.h"
#include "tablesqt.h"

using tablesqt::kThree;
using tablesqt::Records;

class PeriodDialogTest : public QObject {
  Q_OBJECT
private slots:
  void eachModeChangesTheFileOnOKOnly();
};

namespace {

struct Mode {
  const char* what;
  Records before;
  int row;  // selected before the button is clicked, -1 for none
  const char* button;
  // Field by field: which one and what the user types into it.
  std::vector<std::pair<const char*, std::string>> typing;
  Records after;
};

std::string Day(std::int32_t d) { return MDates::DaynumberToDateString(d); }

platform::Control& FieldOf(WVariableInterestEditPeriod& d, const std::string& name) {
  if (name == "pdate1") return d.pdate(1);
  if (name == "pdate2") return d.pdate(2);
  if (name == "prate1") return d.prate(1);
  return d.prate(2);
}

}  // namespace

// The dates are written in the system's format, which the environment sets.
std::vector<Mode> Modes() {
  return {
      {"first period",
       {{0, 0.0}, {0, 0.0}},
       -1,
       "AddPeriodButton",
       {{"pdate1", Day(1000)}, {"pdate2", Day(1999)}, {"prate1", "4.5"}},
       {{0, 0.0}, {1000, 4.5}, {2000, 0.0}}},
      {"add period",
       kThree,
       -1,
       "AddPeriodButton",
       {{"pdate2", Day(1400)}, {"prate1", "5"}},
       {{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.0}, {1300, 5.0}, {1401, 0.0}}},
      {"edit period",
       kThree,
       1,
       "EditPeriodButton",
       {{"pdate1", Day(1050)}, {"prate1", "2.25"}},
       {{0, 0.0}, {1000, 1.0}, {1050, 2.25}, {1200, 3.0}, {1300, 0.0}}},
      {"split period",
       kThree,
       2,
       "SplitPeriodButton",
       {{"prate2", "3.5"}, {"pdate2", Day(1250)}, {"prate1", "4"}},
       {{0, 0.0}, {1000, 1.0}, {1100, 2.0}, {1200, 3.5}, {1250, 4.0}, {1300, 0.0}}},
  };
}

void PeriodDialogTest::eachModeChangesTheFileOnOKOnly() {
  for (const bool ok : {false, true}) {
    for (size_t mode = 0; mode < 4; ++mode) {
      tablesqt::Environment env;
      const Mode m = Modes()[mode];
      const QString what = QString("%1, %2").arg(m.what).arg(ok ? "OK" : "Cancel");
      env.Put("T", m.before);
      MTables::CurrentEditTableName(env.tables) = "T";
      OutputSettings output;
      WVariableInterestEditTable editor(env.tables, output, env.prefs);
      editor.Show();
      editor.EditTableList.SetListIndex(m.row);
      auto* button = env.WidgetOf<QPushButton>(editor, *editor.Find(m.button));
      QVERIFY2(button, qPrintable(what));
      QTest::mouseClick(button, Qt::LeftButton);
      WVariableInterestEditPeriod* dialog = editor.PeriodDialog();
      QVERIFY2(dialog && dialog->IsOpen(), qPrintable(what));
      auto* okButton = env.WidgetOf<QPushButton>(*dialog, dialog->OKButton);
      QVERIFY2(okButton && !okButton->isEnabled() == (m.row < 0 || std::string(m.button) == "SplitPeriodButton"),
               qPrintable(what));
      QLineEdit* edit = nullptr;
      for (const auto& [field, text] : m.typing) {
        edit = env.EditOf(*dialog, FieldOf(*dialog, field));
        QVERIFY2(edit && edit->isVisible(), qPrintable(what + " " + field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, qtui::ToQ(text));
      }
      QVERIFY2(okButton->isEnabled(), qPrintable(what));
      // OK is the default button: Return in a field presses it, in every mode.
      if (ok)
        QTest::keyClick(edit, Qt::Key_Return);
      else {
        // Escape presses Cancel.
        QTest::keyClick(edit, Qt::Key_Escape);
      }
      QVERIFY2(!dialog->IsOpen(), qPrintable(what));
      QVERIFY2(!editor.sheetshown, qPrintable(what));
      QVERIFY2(env.Get("T") == tablesqt::Image(ok ? m.after : m.before), qPrintable(what));
    }
  }
}

QTEST_MAIN(PeriodDialogTest)
#include "tst_perioddialog.moc"
