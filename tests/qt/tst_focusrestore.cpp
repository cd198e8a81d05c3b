// The started program gives the keyboard focus back after a switch of calculation: the widget
// with Qt's focus is that of the control the window model focused, with the caret at the end of
// its text, also when the switch happened while another window was in front.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/popups/changepopups.h"
#include "platform/window.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"

class FocusRestoreTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  void aSwitchFocusesTheFieldOfTheRowLeft();
  void aSwitchBehindAnotherWindowFocusesOnActivation();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost& Host() { return *program_->Hosts().HostOf(Main()); }
  QLineEdit* EditOf(const platform::Control& control) {
    return qobject_cast<QLineEdit*>(Host().ViewOf(control)->Widget());
  }
  void TypeInto(int k, const QString& keys);
  // Qt's focus is on the widget of the model's focused field, caret at the end of its text.
  void VerifyFocusOn(int k, bool withText = true);

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void FocusRestoreTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  // The rate-table pop-up stays hidden, so that no table alert waits for an answer.
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) {
      popups::ChangePopups(w);
      w.PopupMainTable.SetVisible(false);
    });
  });
  QVERIFY(program_->Start());
  program_->Application().Prefs().copyValuesOnSwitch = true;
}

void FocusRestoreTest::init() {
  platform::Desktop::BringToFront(Main());
  Host().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Host()));
}

void FocusRestoreTest::cleanupTestCase() { program_.reset(); }

void FocusRestoreTest::TypeInto(int k, const QString& keys) {
  QLineEdit* edit = EditOf(Main().FieldInput(k));
  QVERIFY(edit);
  Main().FieldInput(k).SetFocus();
  QTRY_VERIFY(edit->hasFocus());
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, keys);
}

void FocusRestoreTest::VerifyFocusOn(int k, bool withText) {
  WMain& w = Main();
  QCOMPARE(w.Focus(), static_cast<platform::Control*>(&w.FieldInput(k)));
  QLineEdit* edit = EditOf(w.FieldInput(k));
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
  if (withText) QVERIFY(!edit->text().isEmpty());
  QCOMPARE(edit->cursorPosition(), edit->text().size());
  QVERIFY(!edit->hasSelectedText());
}

void FocusRestoreTest::aSwitchFocusesTheFieldOfTheRowLeft() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  QApplication::processEvents();
  TypeInto(0, "6");
  TypeInto(3, "30");
  TypeInto(4, "100000");
  // The balloon shows the same three fields; the row left is 4.
  w.ChangeCalculation(Calc::Balloon);
  QApplication::processEvents();
  VerifyFocusOn(4);

  TypeInto(3, "25");
  EditOf(w.FieldInput(3))->setCursorPosition(0);
  w.ChangeCalculation(Calc::Amortization);
  QApplication::processEvents();
  VerifyFocusOn(3);
}

void FocusRestoreTest::aSwitchBehindAnotherWindowFocusesOnActivation() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  QApplication::processEvents();
  TypeInto(4, "5000");
  TypeInto(0, "7");
  platform::Window other("Other");
  other.SetBounds(500, 100, 300, 200);
  other.Show();
  QTRY_VERIFY(!Host().isActiveWindow());

  // The probability hides FieldInput(0), the field left; its rule's default is FieldInput(2).
  w.ChangeCalculation(Calc::Probability);
  QApplication::processEvents();
  QCOMPARE(w.Focus(), static_cast<platform::Control*>(&w.FieldInput(2)));

  platform::Desktop::BringToFront(w);
  Host().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Host()));
  VerifyFocusOn(2, false);
  other.Close();
}

QTEST_MAIN(FocusRestoreTest)
#include "tst_focusrestore.moc"
