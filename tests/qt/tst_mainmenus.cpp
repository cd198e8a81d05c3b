// The main window's menus on screen, with the program's own steps: the Rounding submenu opens only
// for the interest-between-dates calculations, and the details shortcut does nothing while the
// calculation has no schedule.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/menubar.h"
#include "app/appmainwindow.h"
#include "controls/window.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/mainwindowapp.h"
#include "mainwindow/mainwindowsteps.h"
#include "prefs/prefsglobals.h"
#include "qt/program.h"
#include "qt/qtmenubar.h"
#include "qt/windowhost.h"

namespace {

QAction* ActionNamed(QMenu* menu, const QString& name) {
  for (QAction* a : menu->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  return nullptr;
}

}  // namespace

class MainMenusTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  void theRoundingSubmenuOpensOnlyForInterestBetweenDates();
  void theDetailsShortcutDoesNothingWithoutASchedule();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost& Host() { return *program_->Hosts().HostOf(Main()); }

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void MainMenusTest::initTestCase() {
  QVERIFY(home_.isValid());
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  // The program's steps; the rate-table pop-up stays hidden, so that no table alert waits for an
  // answer.
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program_->Start());
}

void MainMenusTest::init() {
  platform::Desktop::BringToFront(Main());
  Host().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Host()));
}

void MainMenusTest::cleanupTestCase() { program_.reset(); }

void MainMenusTest::theRoundingSubmenuOpensOnlyForInterestBetweenDates() {
  QMenu* calculation = program_->Menus().MenuOf("CalculationMenu");
  QVERIFY(calculation);
  for (std::int32_t id : {Calc::ActuarialInterestDates, Calc::Amortization}) {
    Main().ChangeCalculation(id);
    emit calculation->aboutToShow();
    QAction* rounding = ActionNamed(calculation, "CalculationRounding");
    QVERIFY(rounding && rounding->menu());
    QCOMPARE(rounding->isEnabled(), id == Calc::ActuarialInterestDates);
    if (id != Calc::ActuarialInterestDates) continue;
    rounding->menu()->popup(Host().mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(rounding->menu()->isVisible());
    QAction* up = ActionNamed(calculation, "CalculationSubRoundingUp");
    QVERIFY(up && up->isEnabled());
    rounding->menu()->hide();
  }
}

void MainMenusTest::theDetailsShortcutDoesNothingWithoutASchedule() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::CapitalizedCost);
  QVERIFY(!MGlobalsAndConstants::gState[2]);
  const bool shown = w.values->DetailShown;
  const bool triangle = w.PopupArrowDetails.Value();
  QTest::keyClick(&Host(), Qt::Key_D, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QVERIFY(!Menu::Instance().Find("CalculationDetail")->Enabled());
  QCOMPARE(w.values->DetailShown, shown);
  QCOMPARE(w.PopupArrowDetails.Value(), triangle);
  QCOMPARE(w.values->Calculation, Calc::CapitalizedCost);
}

QTEST_MAIN(MainMenusTest)
#include "tst_mainmenus.moc"
