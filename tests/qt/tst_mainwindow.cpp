// The main window on screen, started as the program starts it (temporary home and data folders)
// with a test step table: its menubar, typing into a number field with the details closed and
// open, a switch of calculation made by the model, a choice in a pop-up, Tab in the model's
// order, activation and the live resize.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "app/wabout.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/notation/notationsteps.h"
#include "platform/window.h"
#include "qt/program.h"
#include "qt/windowhost.h"

namespace {

QAction* ActionNamed(QMenuBar* bar, const QString& name) {
  for (QAction* top : bar->actions())
    if (QMenu* menu = top->menu())
      for (QAction* a : menu->actions())
        if (a->objectName() == name) return a;
  return nullptr;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanupTestCase();
  void opensShownWithItsMenubar();
  void typingCalculatesAtEveryKeyWithTheDetailsClosed();
  void typingWaitsForTheLastKeyWithTheDetailsOpen();
  void aSwitchByTheModelUpdatesTheWidgetsWithoutEcho();
  void aChoiceInAPopupReachesItsHandlerOnce();
  void tabFollowsTheModelsOrder();
  void anotherActiveWindowDimsTheHeaderAndResults();
  void aDragOfTheSizeEndsWithOneResized();
  void theResultButtonsStandAtTheModelsBounds();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  qtui::WindowHost& Host() { return *program_->Hosts().HostOf(Main()); }
  QWidget* WidgetOf(const platform::Control& control) { return Host().ViewOf(control)->Widget(); }
  // Types into a number field of the window as the user does: the field has the focus.
  void TypeInto(int k, const QString& keys);

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
  StepLog log_;
  // The test's Calculate defers the schedule as the details area does.
  bool deferSchedule_ = false;
  // FieldInput_TextChange as the window raised it: the index of the field each time.
  std::vector<int> textChanges_;
};

// The test's step table: the result layout of the program, FieldInput(3) and (4) show, the dates and the rate-table
// pop-up hide, the inputs count as filled; every step is recorded.
void MainWindowTest::initTestCase() {
  QVERIFY(home_.isValid());
  qputenv("HOME", home_.path().toUtf8());
  qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
  qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
  QApplication::setOrganizationName("Orvantek");
  QApplication::setApplicationName("Corvex");
  program_ = std::make_unique<qtui::Program>([this](WMainSteps& steps) {
    steps.RecordInto(log_);
    BindNotationSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
    steps.ChangeFieldProperties.Bind([](WMain& w) {
      for (int k = 0; k < 6; ++k) w.FieldInput(k).Properties(k == 3 || k == 4, false, 0, 1e9, 1);
      for (int k = 0; k < 2; ++k) w.FieldDate(k).SetVisible(false);
    });
    steps.ChangeLabels.Bind(
        [](WMain& w) { w.CalculationTitle.SetText("Calculation " + std::to_string(w.values->Calculation)); });
    steps.InputFilled.Answer(true);
    steps.Calculate.Bind([this](WMain& w) {
      if (deferSchedule_) w.WaitDetailCalculate.SetMode(platform::Timer::ModeSingle);
    });
    steps.CalculateDetails.Bind([](WMain& w) { w.TimerShowArrowDetails.SetMode(platform::Timer::ModeSingle); });
  });
  QVERIFY(program_->Start());
  WMain& w = Main();
  w.FieldInput.Handle(&platform::TextField::TextChange, [this, &w](OTEditNumberField& f) {
    textChanges_.push_back(f.Index());
    w.FieldInput_TextChange(f);
  });
}

void MainWindowTest::init() {
  WMain& w = Main();
  platform::Desktop::BringToFront(w);
  Host().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Host()));
  deferSchedule_ = false;
  w.values->DetailShown = false;
  for (int k = 3; k <= 4; ++k) w.FieldInput(k).SetText("");
  QCoreApplication::processEvents();
  log_.Clear();
  textChanges_.clear();
}

void MainWindowTest::cleanupTestCase() { program_.reset(); }

void MainWindowTest::TypeInto(int k, const QString& keys) {
  QWidget* field = WidgetOf(Main().FieldInput(k));
  Main().FieldInput(k).SetFocus();
  QVERIFY(field->hasFocus());
  QTest::keyClicks(field, keys);
}

void MainWindowTest::opensShownWithItsMenubar() {
  WMain& w = Main();
  qtui::WindowHost& host = Host();
  QVERIFY(host.isVisible());
  QCOMPARE(w.Width(), 440);
  QCOMPARE(host.width(), 440);
  QCOMPARE(host.windowTitle(), QString("Corvex[*]"));
  QMenuBar* bar = host.MenuBar();
  QVERIFY(bar);
  QVERIFY(bar->isVisible());
  QCOMPARE(bar->actions().at(0)->text(), QString("File"));
  // The controls lie below the bar at the model's places; the host is taller by the bar.
  QVERIFY(host.BarHeight() > 0);
  QCOMPARE(host.height(), w.Height() + host.BarHeight());
  QWidget* title = WidgetOf(w.CalculationTitle);
  QCOMPARE(title->mapTo(&host, QPoint(0, 0)),
           QPoint(w.CalculationTitle.Left(), w.CalculationTitle.Top() + host.BarHeight()));

  // A second window carries its own bar on the same menus, and its items run the same commands.
  platform::Window other("Other");
  other.SetBounds(500, 100, 300, 200);
  other.Show();
  qtui::WindowHost* otherHost = program_->Hosts().HostOf(other);
  QVERIFY(otherHost && otherHost->MenuBar());
  QVERIFY(otherHost->MenuBar() != bar);
  QCOMPARE(otherHost->MenuBar()->actions().at(0)->menu(), bar->actions().at(0)->menu());
  QAction* about = ActionNamed(otherHost->MenuBar(), "AppleMenuAbout");
  QVERIFY(about);
  about->trigger();
  QVERIFY(program_->Application().About().Visible());
  program_->Application().About().Close();
  other.Close();
}

void MainWindowTest::typingCalculatesAtEveryKeyWithTheDetailsClosed() {
  TypeInto(4, "1200");
  QCOMPARE(textChanges_, (std::vector<int>{4, 4, 4, 4}));
  QCOMPARE(log_.Count("Calculate"), 4);
  QCOMPARE(Main().FieldInput(4).Text(), std::string("1200"));
}

void MainWindowTest::typingWaitsForTheLastKeyWithTheDetailsOpen() {
  WMain& w = Main();
  w.values->DetailShown = true;
  w.HasSchedule = true;
  w.PopupArrowDetails.SetVisible(false);
  deferSchedule_ = true;
  const int watch = w.PopupArrowDetails.Changed.Add([&](platform::Prop p) {
    if (p == platform::Prop::Visible && w.PopupArrowDetails.Visible()) log_.calls.push_back("triangle");
  });
  // No timer left armed by the start-up's switch shows the triangle early.
  for (platform::Timer* timer : {&w.TimerShowArrowDetails, &w.WaitDetailCalculate, &w.TimerWaitForMoreInput})
    timer->SetMode(platform::Timer::ModeOff);
  TypeInto(4, "1200");
  QCOMPARE(log_.Count("Calculate"), 0);
  QTRY_VERIFY_WITH_TIMEOUT(log_.Count("triangle") == 1, 10000);
  w.PopupArrowDetails.Changed.Remove(watch);
  QCOMPARE(log_.Count("Calculate"), 1);
  QCOMPARE(log_.Count("CalculateDetails"), 1);
  QVERIFY(log_.Position("Calculate") < log_.Position("CalculateDetails"));
  QVERIFY(log_.Position("CalculateDetails") < log_.Position("triangle"));
}

// Echoes of the model's own changes would raise the handlers a second time.
void MainWindowTest::aSwitchByTheModelUpdatesTheWidgetsWithoutEcho() {
  WMain& w = Main();
  const int watch = w.FieldInput(4).Changed.Add([](platform::Prop) {});
  log_.watch = [](WMain& win, const std::string& call) {
    if (call.starts_with("InputRestoreSaved")) win.FieldInput(4).SetText("75");
  };
  w.ChangeCalculation(7);
  log_.watch = nullptr;
  w.FieldInput(4).Changed.Remove(watch);
  QCoreApplication::processEvents();
  QCOMPARE(static_cast<QLabel*>(WidgetOf(w.CalculationTitle))->text(), QString("Calculation 7"));
  QCOMPARE(static_cast<QLineEdit*>(WidgetOf(w.FieldInput(4)))->text(), QString("75"));
  QCOMPARE(textChanges_, (std::vector<int>{4}));
  QCOMPARE(log_.Count("ChangeLabels"), 1);
  QCOMPARE(log_.Count("ChangePopups"), 1);
  QCOMPARE(log_.Count("InputRestoreSaved"), 1);
  QCOMPARE(log_.Count("Calculate"), 1);
  w.ChangeCalculation(22);
}

void MainWindowTest::aChoiceInAPopupReachesItsHandlerOnce() {
  WMain& w = Main();
  PopupChoices& popup = w.PopupDayCount;
  popup.SetVisible(true);
  // The option pop-ups are filled per calculation: rows of the test's own.
  popup.DeleteAllRows();
  for (const char* row : {"first", "second", "third"}) popup.AddRow(row);
  popup.SetListIndex(0);
  int changes = 0;
  popup.Change.Handle([&] { ++changes; });
  auto* combo = static_cast<QComboBox*>(WidgetOf(popup));
  QTest::keyClick(combo, Qt::Key_Down);
  QCOMPARE(changes, 1);
  QCOMPARE(popup.ListIndex(), 1);
  QCOMPARE(combo->currentIndex(), 1);
  popup.Change.Handle(nullptr);
  popup.SetVisible(false);
}

void MainWindowTest::tabFollowsTheModelsOrder() {
  WMain& w = Main();
  QVERIFY(!w.FieldDate(0).Visible() && !w.FieldDate(1).Visible());
  // The pop-ups, which Tab reaches too, are not laid out in this program: they are hidden here.
  std::vector<platform::Control*> hidden;
  for (const auto& c : w.Controls())
    if (c->FocusFromKeysOnly() && c->Visible()) hidden.push_back(c.get());
  for (platform::Control* c : hidden) c->SetVisible(false);
  w.FieldInput(3).SetFocus();
  QWidget* third = WidgetOf(w.FieldInput(3));
  QVERIFY(third->hasFocus());
  QTest::keyClick(third, Qt::Key_Tab);
  QCOMPARE(w.Focus(), static_cast<platform::Control*>(&w.FieldInput(4)));
  QVERIFY(WidgetOf(w.FieldInput(4))->hasFocus());
  QTest::keyClick(WidgetOf(w.FieldInput(4)), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(w.Focus(), static_cast<platform::Control*>(&w.FieldInput(3)));
  for (platform::Control* c : hidden) c->SetVisible(true);
}

void MainWindowTest::anotherActiveWindowDimsTheHeaderAndResults() {
  WMain& w = Main();
  QWidget* shadow = WidgetOf(w.CalculationTitleShadow);
  QVERIFY(shadow->isVisible());
  platform::Window other("Other");
  other.SetBounds(500, 100, 300, 200);
  other.Show();
  QCoreApplication::processEvents();
  QVERIFY(!w.CalculationTitleShadow.Visible());
  QVERIFY(!shadow->isVisible());
  for (TBBevelButtonResult& button : w.BevelButtonResult) QVERIFY(!button.ButtonEnabled());

  log_.Clear();
  platform::Desktop::BringToFront(w);
  QCoreApplication::processEvents();
  QVERIFY(w.CalculationTitleShadow.Visible());
  QVERIFY(shadow->isVisible());
  for (TBBevelButtonResult& button : w.BevelButtonResult) QVERIFY(button.ButtonEnabled());
  // The platform's report of the same activation raises nothing more.
  QCOMPARE(log_.Count("InputRestoreFocusField"), 1);
  other.Close();
}

void MainWindowTest::aDragOfTheSizeEndsWithOneResized() {
  WMain& w = Main();
  qtui::WindowHost& host = Host();
  int resizing = 0;
  w.Resizing.Handle([&] {
    ++resizing;
    w.Event_Resizing();
  });
  const int height = host.height();
  for (int width : {460, 480, 500}) host.resize(width, height);
  QCOMPARE(resizing, 3);
  QCOMPARE(w.Width(), 500);
  QCOMPARE(log_.Count("ResultsResized"), 0);
  QTRY_COMPARE_WITH_TIMEOUT(log_.Count("ResultsResized"), 1, 5000);
  QTest::qWait(2 * qtui::WindowHost::kResizeRestMs);
  QCOMPARE(log_.Count("ResultsResized"), 1);
  QCOMPARE(log_.Count("DetailResized"), 1);
  w.Resizing.Handle([&w] { w.Event_Resizing(); });
}

// The rendered result buttons follow the layout and the refit after a resize.
void MainWindowTest::theResultButtonsStandAtTheModelsBounds() {
  WMain& w = Main();
  qtui::WindowHost& host = Host();
  const auto atModelBounds = [&] {
    for (TBBevelButtonResult& button : w.BevelButtonResult) {
      QWidget* widget = WidgetOf(button);
      if (widget->isVisible() != button.Visible()) return false;
      if (button.Visible() && widget->geometry() != QRect(button.Left(), button.Top(), button.Width(), button.Height()))
        return false;
    }
    return true;
  };
  w.ResultsSetup(3);
  QCoreApplication::processEvents();
  QVERIFY(atModelBounds());
  QVERIFY(!WidgetOf(w.BevelButtonResult(1))->isVisible());
  QCOMPARE(WidgetOf(w.BevelButtonResult(0))->geometry(), QRect(-1, 198, w.Width() + 2, 25));

  w.ResultsSetup(22);
  QCoreApplication::processEvents();
  QVERIFY(atModelBounds());
  host.resize(521, host.height());
  QTRY_COMPARE_WITH_TIMEOUT(w.BevelButtonResult(2).Left(), 259, 5000);
  QTRY_VERIFY_WITH_TIMEOUT(atModelBounds(), 5000);
  const QRect left = WidgetOf(w.BevelButtonResult(0))->geometry(), right = WidgetOf(w.BevelButtonResult(2))->geometry();
  QCOMPARE(left.right(), right.left());
  QCOMPARE(right.left() + right.width(), 522);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
