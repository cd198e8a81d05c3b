// The main window's menus and button bar on screen, with the program's own steps: the Rounding
// submenu opens only for the interest-between-dates calculations, the details shortcut does
// nothing while the calculation has no schedule, the next and previous shortcuts and the
// calculation button's menu switch, the help button opens the calculation's help page, a date
// field's tool tip has two lines, and a click on a result button copies its result.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/menubar.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "menuactions.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "platform/window.h"
#include "qt/program.h"
#include "qt/qtmenubar.h"
#include "qt/windowhost.h"
#include "widgets/platformrequests.h"

// Starts the whole program once in a temporary home folder and operates its main window with key
// presses, mouse clicks and menu signals. Each test first switches to the calculation it needs,
// acts on the Qt widgets and then reads the result from the model or from a fake service. The
// window and its changes are shared by all tests, so each sets its own starting point and must not
// rely on what an earlier one left. Before each test the window is made active again, because the
// shortcuts need it.
class MainMenusTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  void theRoundingSubmenuOpensOnlyForInterestBetweenDates();
  void theDetailsShortcutDoesNothingWithoutASchedule();
  void nextAndPreviousShortcutsStepTheCalculation();
  void aChoiceInTheCalculationButtonsMenuSwitches();
  void theHelpButtonOpensTheCalculationsPage();
  void aDateFieldsToolTipHasTwoLines();
  void aClickOnAResultButtonCopiesItsResult();

private:
  // Looked up anew on each call; this and Host() work only while program_ exists, from
  // initTestCase until cleanupTestCase.
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost& Host() { return *program_->Hosts().HostOf(Main()); }

  // Declared before program_ and therefore destroyed after it, so the folder outlives the program
  // that writes there.
  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void MainMenusTest::initTestCase() {
  QVERIFY(home_.isValid());
  // The paths are set before the program is created, so that its settings and data go to the
  // temporary folder and not to the user's own.
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  // The program's steps; the rate-table pop-up stays hidden, so that no table alert waits for an
  // answer.
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) {
    // The program's steps are bound first and ChangePopups afterwards; in the reverse order the
    // program's own step would be bound last.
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
    // Qt emits this signal just before a menu opens. Emitting it by hand brings the items up to
    // date without showing the menu, so the action is looked up only afterwards.
    emit calculation->aboutToShow();
    QAction* rounding = ActionNamed(calculation, "CalculationRounding");
    QVERIFY(rounding && rounding->menu());
    QCOMPARE(rounding->isEnabled(), id == Calc::ActuarialInterestDates);
    if (id != Calc::ActuarialInterestDates) continue;
    // popup() returns at once, unlike exec(), so the test waits for the submenu to show and hides
    // it again before going on.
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
  // Makes sure the calculation is a fitting example; with a schedule the shortcut would be allowed
  // to act.
  QVERIFY(!w.HasSchedule);
  // The state is remembered and compared instead of expecting a fixed value, since earlier tests
  // may have left the details open or closed.
  const bool shown = w.values->DetailShown;
  const bool triangle = w.PopupArrowDetails.Value();
  QTest::keyClick(&Host(), Qt::Key_D, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QVERIFY(!program_->Application().MenuBar().Find("CalculationDetail")->Enabled());
  QCOMPARE(w.values->DetailShown, shown);
  QCOMPARE(w.PopupArrowDetails.Value(), triangle);
  QCOMPARE(w.values->Calculation, Calc::CapitalizedCost);
}

void MainMenusTest::nextAndPreviousShortcutsStepTheCalculation() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  // The greater and less signs are sent with Shift as well as Control, as on keyboards where they
  // are shifted characters.
  QTest::keyClick(&Host(), Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.values->Calculation, Calc::RuleOf78);
  QTest::keyClick(&Host(), Qt::Key_Less, Qt::ControlModifier | Qt::ShiftModifier);
  // The second step back is needed because the first only returns from RuleOf78 to Amortization;
  // this one reaches the calculation before it.
  QTest::keyClick(&Host(), Qt::Key_Less, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(w.values->Calculation, Calc::NYearTermEndowment);
}

void MainMenusTest::aChoiceInTheCalculationButtonsMenuSwitches() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  // The menu runs its own loop until it closes: it is looked for until it shows, and closed
  // whatever it holds, so that a menu without the row fails here instead of waiting for good.
  QString chosen;
  // Collects the text of every row, both to show that a menu appeared and to list its contents if
  // the wanted row is absent.
  QStringList rows;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  // The timer fires inside the menu's own event loop, the only place where the test can act while
  // the mouse event below has not returned.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible()) {
      // After 10 seconds the polling ends; rows is then still empty, and the check after the click
      // reports it.
      if (waited.elapsed() > 10000) poll.stop();
      return;
    }
    // Stopped before the menu is used, so that a further tick cannot handle the same menu twice.
    poll.stop();
    for (QAction* a : menu->actions()) {
      rows << a->text();
      if (a->text() == "Bond Yield") {
        chosen = a->text();
        menu->setActiveAction(a);
      }
    }
    // With a match, Return triggers the action made active above, as a user's choice would;
    // without one the menu is closed so that its loop ends.
    if (chosen.isEmpty())
      menu->close();
    else
      QTest::keyClick(menu, Qt::Key_Return);
  });
  // Has to start before the mouse press, which may not return until the menu is closed.
  poll.start(20);
  QWidget* button = Host().ViewOf(w.OTButtonCalcs)->Widget();
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY2(!rows.isEmpty(), "the calculations' menu did not show within 10 s");
  QVERIFY2(chosen == "Bond Yield", qPrintable("no row \"Bond Yield\" in the menu: " + rows.join(" | ")));
  QCOMPARE(w.values->Calculation, Calc::BondYield);
}

void MainMenusTest::theHelpButtonOpensTheCalculationsPage() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  platform::FakeUrlOpener urls;
  const platform::ServiceSet installed = platform::InstalledServices();
  platform::ServiceSet faked = installed;
  faked.urls = &urls;
  platform::InstallServices(faked);
  QWidget* help = Host().ViewOf(w.OTButtonHelp)->Widget();
  QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(5, 5));
  // The services are put back before the comparisons: a failing QCOMPARE leaves the function at
  // once, and the installed set would then point to the destroyed local fake.
  platform::InstallServices(installed);
  QCOMPARE(urls.opened.size(), size_t{1});
  QCOMPARE(urls.opened[0], MCarbonDeclares::HelpAddressOf("caAmortization"));
  // The help address ends in the calculation's identifier as an anchor, so the page opens at that
  // calculation.
  QVERIFY(urls.opened[0].ends_with("#caAmortization"));
  QCOMPARE(w.values->Calculation, Calc::Amortization);
}

void MainMenusTest::aDateFieldsToolTipHasTwoLines() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Time);
  w.FieldDate(0).PropertiesDaynumber(true, 366, 108477);
  QWidget* field = Host().ViewOf(w.FieldDate(0))->Widget();
  // The tool tip is read after an enter event, as when the pointer moves onto the field, so no
  // real pointer movement is needed.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(field, &enter);
  const QStringList lines = field->toolTip().split('\n');
  QCOMPARE(lines.size(), 2);
  QVERIFY2(lines[0].startsWith("Enter a date from "), qPrintable(lines[0]));
  // The second line starts with a blank, so the line break stands directly before " to ".
  QVERIFY2(lines[1].startsWith(" to ") && lines[1].endsWith("(year must have 4 digits)"), qPrintable(lines[1]));
}

void MainMenusTest::aClickOnAResultButtonCopiesItsResult() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::Amortization);
  // The button gets its caption and result by hand, so the expected text does not depend on a
  // calculation's figures.
  TBBevelButtonResult& button = w.BevelButtonResult(0);
  button.SetVisible(true);
  button.SetButtonEnabled(true);
  button.SetCaption("Payment:");
  button.SetResult("5.25 % ");
  // Matches the end of the result set above. The copied text joins caption and result with a blank
  // and loses the trailing one: "Payment:" and "5.25 % " give "Payment: 5.25 %".
  w.cv->PctString = " % ";
  // The preference belongs to the shared program, so it is remembered and set back before the
  // comparison can end the test.
  const std::int32_t format = w.Prefs().copyFormat;
  w.Prefs().copyFormat = 4;
  platform::FakeClipboard clipboard;
  const platform::ServiceSet installed = platform::InstalledServices();
  platform::ServiceSet faked = installed;
  faked.clipboard = &clipboard;
  platform::InstallServices(faked);
  QWidget* widget = Host().ViewOf(button)->Widget();
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(20, 8));
  platform::InstallServices(installed);
  w.Prefs().copyFormat = format;
  QCOMPARE(QString::fromStdString(clipboard.text), QString("Payment: 5.25 %"));
}

QTEST_MAIN(MainMenusTest)
#include "tst_mainmenus.moc"
