// The date-options sheet on screen over the main window of the started program: a sheet of the
// main window's host, modal to it; a date typed into it and Return store the choices, recalculate
// and take the sheet away.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "dates/datetexts.h"
#include "dates/daynumbers.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/savedinputslots.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"

namespace {
constexpr size_t kSlot = static_cast<size_t>(Slot::ScheduleStartDate);

// A click as the window system delivers it, so that modality can refuse it.
void SystemClick(QWidget* widget) {
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}
}  // namespace

class DateOptionsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void returnStoresTheTypedDateAndClosesTheSheet();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
  StepLog log_;
};

void DateOptionsTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([this](WMainSteps& steps) {
    steps.RecordInto(log_);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
    steps.InputFilled.Answer(true);
  });
  QVERIFY(program_->Start());
}

void DateOptionsTest::cleanupTestCase() { program_.reset(); }

void DateOptionsTest::returnStoresTheTypedDateAndClosesTheSheet() {
  WMain& w = Main();
  qtui::WindowHost* mainHost = program_->Hosts().HostOf(w);
  QVERIFY(mainHost);
  QVERIFY(QTest::qWaitForWindowExposed(mainHost));
  // The triangle stays shown only for a calculation with a schedule: the arrow timer that the
  // end of every calculation starts shows or hides it by this flag.
  w.HasSchedule = true;
  w.PopupArrowDetails.SetVisible(true);
  // Clicks that reach the details triangle change its value (whatever its action does next).
  int triangleClicks = 0;
  const int watch =
      w.PopupArrowDetails.Changed.Add([&](platform::Prop p) { triangleClicks += p == platform::Prop::Value; });

  w.ShowDateOptions();
  WDateOptions* sheet = w.DateOptions();
  QVERIFY(sheet);
  qtui::WindowHost* host = program_->Hosts().HostOf(*sheet);
  QVERIFY(host);
  QCOMPARE(host->parentWidget(), static_cast<QWidget*>(mainHost));
  QCOMPARE(host->windowModality(), Qt::WindowModal);
  QVERIFY(QTest::qWaitForWindowExposed(host));
  QCOMPARE(host->width(), 420);
  const QPointer<QWidget> hostAlive(host);

  // The main window's controls take no click while the sheet shows.
  QTRY_VERIFY(mainHost->ViewOf(w.PopupArrowDetails)->Widget()->isVisible());
  SystemClick(mainHost->ViewOf(w.PopupArrowDetails)->Widget());
  QCOMPARE(triangleClicks, 0);

  const std::int32_t day = MDates::DaynumberFromDayMonthYear(3, 7, 2010);
  auto* field = qobject_cast<QLineEdit*>(host->ViewOf(sheet->EditStartDateField)->Widget());
  QVERIFY(field);
  SystemClick(field);
  QTRY_VERIFY(field->hasFocus());
  sheet->EditStartDateField.SetSelection(0, sheet->EditStartDateField.Length());
  QTest::keyClicks(field, QString::fromStdString(MDates::DaynumberToDateString(day)));
  QCOMPARE(sheet->EditStartDateField.DayNumber, day);
  log_.Clear();
  QTest::keyClick(field, Qt::Key_Return);

  QCOMPARE(w.DateOptions(), nullptr);
  QCOMPARE(w.values->SavedInput[kSlot], static_cast<double>(day));
  QVERIFY(w.values->SavedInputValid[kSlot]);
  QVERIFY(!w.values->UseToday);
  QCOMPARE(w.values->DateAdjustmentDetails, 0);
  QVERIFY(log_.Count("Calculate") >= 1);
  QVERIFY(!w.sheetshown);
  QTRY_VERIFY(hostAlive.isNull() || !hostAlive->isVisible());
  // The main window takes clicks again.
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(mainHost));
  w.PopupArrowDetails.SetVisible(true);
  QApplication::processEvents();
  SystemClick(mainHost->ViewOf(w.PopupArrowDetails)->Widget());
  QVERIFY(triangleClicks > 0);
  w.PopupArrowDetails.Changed.Remove(watch);
}

QTEST_MAIN(DateOptionsTest)
#include "tst_dateoptions.moc"
