// The started program keeps what the user typed across switches of calculation: the values
// typed into an amortization reappear, formatted, in the fields of a sinking-fund loan and again
// when the amortization comes back; the Clear button empties the fields and leaves the saved
// inputs alone.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "formatting/globalsandconstants.h"
#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/popups/changepopups.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"

class InputsRestoreTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void aSwitchShowsTheValuesTypedInTheCalculationLeft();
  void theClearButtonEmptiesTheFieldsAndKeepsTheSavedInputs();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  QLineEdit* EditOf(const platform::Control& control) {
    return qobject_cast<QLineEdit*>(program_->Hosts().HostOf(Main())->ViewOf(control)->Widget());
  }
  void TypeInto(int k, const QString& keys);
  static QString Percent(double x) {
    return QString::fromStdString(MNumberFormatting::FormatDoubleWP(x, MGlobalsAndConstants::gPercentageRounding));
  }

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void InputsRestoreTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  // The program's steps; the rate-table pop-up stays hidden, so that no table alert waits for an
  // answer.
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

void InputsRestoreTest::cleanupTestCase() { program_.reset(); }

void InputsRestoreTest::TypeInto(int k, const QString& keys) {
  QLineEdit* edit = EditOf(Main().FieldInput(k));
  QVERIFY(edit);
  Main().FieldInput(k).SetFocus();
  QTRY_VERIFY(edit->hasFocus());
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, keys);
}

void InputsRestoreTest::aSwitchShowsTheValuesTypedInTheCalculationLeft() {
  WMain& w = Main();
  w.values->DurationType = 0;
  w.ChangeCalculation(Calc::Amortization);
  QApplication::processEvents();
  TypeInto(0, "6");
  TypeInto(3, "30");
  TypeInto(4, "100000");
  QCOMPARE(w.FieldInput(4).Text(), std::string("100000"));

  w.ChangeCalculation(Calc::SinkingFundLoan);
  QApplication::processEvents();
  QTRY_COMPARE(EditOf(w.FieldInput(0))->text(), Percent(6));
  QCOMPARE(EditOf(w.FieldInput(3))->text(), QString("30"));
  // Written in the system's format, with the decimals the preferences choose.
  QVERIFY2(EditOf(w.FieldInput(5))->text().startsWith("100,000"), qPrintable(EditOf(w.FieldInput(5))->text()));
  QCOMPARE(OTEditNumberField::NumberOfText(EditOf(w.FieldInput(5))->text().toStdString()), 100000.0);
  QVERIFY(!w.IsRestoring);

  TypeInto(5, "250000");
  w.ChangeCalculation(Calc::Amortization);
  QApplication::processEvents();
  QTRY_VERIFY2(EditOf(w.FieldInput(4))->text().startsWith("250,000"), qPrintable(EditOf(w.FieldInput(4))->text()));
  QCOMPARE(EditOf(w.FieldInput(0))->text(), Percent(6));
  QCOMPARE(EditOf(w.FieldInput(3))->text(), QString("30"));
}

void InputsRestoreTest::theClearButtonEmptiesTheFieldsAndKeepsTheSavedInputs() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  TypeInto(4, "1234.5");
  QApplication::processEvents();
  // Each calculation saves the inputs it ran with.
  const double saved = w.values->SavedInput[12];
  w.OTButtonClear_Action();
  QApplication::processEvents();
  QTRY_COMPARE(EditOf(w.FieldInput(4))->text(), QString(""));
  QCOMPARE(EditOf(w.FieldInput(0))->text(), QString(""));
  QCOMPARE(EditOf(w.FieldInput(3))->text(), QString(""));
  QCOMPARE(w.values->SavedInput[12], saved);
  QVERIFY(w.values->SavedInputValid[12]);
}

QTEST_MAIN(InputsRestoreTest)
#include "tst_inputsrestore.moc"
