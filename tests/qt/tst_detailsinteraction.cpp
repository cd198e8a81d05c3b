// The details list of the started program on an installment loan with a schedule: clicks on the
// first heading switch that column between dates and periods without selecting rows, a
// shift-click opens the date-options sheet, the help tags over the heading and the rows become
// the list's tool tips, dragged rows carry the schedule's text, and the focus flag follows the
// keyboard focus.
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wdateoptions.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "qt/listboxview.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"
#include "widgets/mextendlistbox.h"

class DetailsInteractionTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void headingClicksSwitchTheFirstColumnAndShiftClickOpensTheDateOptions();
  void helpTagsBecomeToolTipsOverTheHeadingAndTheRows();
  void draggedRowsCarryTheirText();
  void theFocusFlagFollowsTheKeyboardFocus();
  void theScrollBarTakesItsRoomFromTheLastColumn();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  QTableView* Table() {
    return qobject_cast<QTableView*>(program_->Hosts().HostOf(Main())->ViewOf(Main().DetailField)->Widget());
  }
  // A point of the first heading, in the heading's viewport.
  QPoint FirstHeading() {
    QHeaderView* header = Table()->horizontalHeader();
    return {header->sectionViewportPosition(0) + 10, header->height() / 2};
  }
  void Move(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void DetailsInteractionTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program_->Start());
  WMain& w = Main();
  qtui::WindowHost* host = program_->Hosts().HostOf(w);
  QVERIFY(host);
  QVERIFY(QTest::qWaitForWindowExposed(host));
  if (w.values->Calculation != Calc::Amortization) w.ChangeCalculation(Calc::Amortization);
  // The caption step lets the first column of the loan's schedule switch.
  QVERIFY(w.cv->CanShowPeriodsDates);
  if (!w.values->DetailShown) w.DetailShow(true);
  // Three rows as the schedule writes them: dates and periods through the first column's step.
  w.ShowPeriodsDates(0);
  w.DetailSetup(3);
  const char* dates[] = {"01/31/2011", "02/28/2011", "03/31/2011"};
  for (int r = 1; r <= 3; ++r) {
    w.UpdatePeriodsDatesRow(r, dates[r - 1], std::to_string(r));
    for (int c = 2; c <= w.DetailField.ColumnCount(); ++c)
      w.DetailField.SetCell(r, c, std::to_string(r * 10 + c) + ".00");
  }
  QTRY_COMPARE(Table()->model()->rowCount(), 3);
  QTRY_VERIFY(Table()->isVisible());
}

void DetailsInteractionTest::cleanupTestCase() { program_.reset(); }

void DetailsInteractionTest::headingClicksSwitchTheFirstColumnAndShiftClickOpensTheDateOptions() {
  WMain& w = Main();
  QTableView* table = Table();
  QWidget* heading = table->horizontalHeader()->viewport();
  QCOMPARE(table->model()->index(0, 0).data().toString(), QString("01/31/2011"));

  QTest::mouseClick(heading, Qt::LeftButton, {}, FirstHeading());
  QCOMPARE(w.cv->ShowPeriodsDates, 1);
  QTRY_COMPARE(table->model()->index(2, 0).data().toString(), QString("3"));
  QCOMPARE(table->toolTip(), QString("Click to display dates"));
  QCOMPARE(w.DetailField.SelCount(), 0);
  QVERIFY(table->selectionModel()->selectedRows().isEmpty());

  QTest::mouseClick(heading, Qt::LeftButton, {}, FirstHeading());
  QCOMPARE(w.cv->ShowPeriodsDates, 0);
  QTRY_COMPARE(table->model()->index(2, 0).data().toString(), QString("03/31/2011"));
  QCOMPARE(table->toolTip(), QString("Click to display periods\nShift-click to set the start date"));

  QTest::mouseClick(heading, Qt::LeftButton, Qt::ShiftModifier, FirstHeading());
  WDateOptions* sheet = w.DateOptions();
  QVERIFY(sheet);
  QVERIFY(sheet->IsOpen());
  QCOMPARE(w.cv->ShowPeriodsDates, 0);
  QCOMPARE(table->model()->index(2, 0).data().toString(), QString("03/31/2011"));
  sheet->ButtonCancel.Push();
  QTRY_COMPARE(w.DateOptions(), nullptr);

  // A click on another heading is taken from the list too: nothing sorts, nothing switches.
  const QPoint second(table->horizontalHeader()->sectionViewportPosition(1) + 10, FirstHeading().y());
  QTest::mouseClick(heading, Qt::LeftButton, {}, second);
  QCOMPARE(w.cv->ShowPeriodsDates, 0);
  QCOMPARE(w.DetailField.SortedColumn(), -1);
  QCOMPARE(w.DetailField.SelCount(), 0);

  // A click on a row selects it.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 0)).center());
  QCOMPARE(w.DetailField.SelCount(), 1);
  QVERIFY(w.DetailField.Selected(1));
  w.DetailField.DeSelectAll();
}

void DetailsInteractionTest::helpTagsBecomeToolTipsOverTheHeadingAndTheRows() {
  WMain& w = Main();
  QTableView* table = Table();
  QWidget* heading = table->horizontalHeader()->viewport();
  QWidget* rows = table->viewport();
  QCOMPARE(w.cv->ShowPeriodsDates, 0);

  Move(heading, FirstHeading());
  QCOMPARE(table->toolTip(), QString("Click to display periods\nShift-click to set the start date"));
  const QPoint overRow = table->visualRect(table->model()->index(1, 1)).center();
  Move(rows, overRow);
  const QString select = "Click to select a row, shift-click or command-click to select multiple rows";
  QCOMPARE(table->toolTip(), select);
  // The tool tip that shows is the list's tag.
  QHelpEvent help(QEvent::ToolTip, overRow, rows->mapToGlobal(overRow));
  QApplication::sendEvent(rows, &help);
  QTRY_COMPARE(QToolTip::text(), select);
  QToolTip::hideText();
  // Over a heading without a behaviour the tag stays as it was.
  Move(heading, QPoint(table->horizontalHeader()->sectionViewportPosition(2) + 5, FirstHeading().y()));
  QCOMPARE(table->toolTip(), select);
}

void DetailsInteractionTest::draggedRowsCarryTheirText() {
  WMain& w = Main();
  QTableView* table = Table();
  w.DetailField.DeSelectAll();
  w.DetailField.SetSelected(0, true);
  w.DetailField.SetSelected(2, true);
  QTRY_COMPARE(table->selectionModel()->selectedRows().size(), qsizetype(2));
  auto* items = dynamic_cast<qtui::ListBoxItems*>(table->model());
  QVERIFY(items);
  std::unique_ptr<QMimeData> mime(items->mimeData(table->selectionModel()->selectedIndexes()));
  QVERIFY(mime);
  QString expected;
  const char* dates[] = {"01/31/2011", "", "03/31/2011"};
  for (int r : {1, 3}) {
    expected += dates[r - 1];
    for (int c = 2; c <= w.DetailField.ColumnCount(); ++c) expected += QString("\t%1.00").arg(r * 10 + c);
    expected += "\n";
  }
  QCOMPARE(mime->text(), expected);
  QCOMPARE(items->DragCursor(), std::optional(platform::MouseCursor::Arrow));
  w.DetailField.DeSelectAll();
}

void DetailsInteractionTest::theFocusFlagFollowsTheKeyboardFocus() {
  WMain& w = Main();
  qtui::WindowHost* host = program_->Hosts().HostOf(w);
  host->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(host));
  QTableView* table = Table();
  table->setFocus();
  QTRY_VERIFY(w.DetailField.HasFocus());
  QWidget* field = host->ViewOf(w.FieldInput(0))->Widget();
  QVERIFY(field->isVisible());
  field->setFocus();
  QTRY_VERIFY(!w.DetailField.HasFocus());
}

void DetailsInteractionTest::theScrollBarTakesItsRoomFromTheLastColumn() {
  WMain& w = Main();
  QTableView* table = Table();
  QHeaderView* header = table->horizontalHeader();
  auto sections = [&] {
    int sum = 0;
    for (int c = 0; c < header->count(); ++c) sum += header->sectionSize(c);
    return sum;
  };
  const int firstWidth = header->sectionSize(0);
  w.DetailSetup(60);
  QTRY_VERIFY(table->verticalScrollBar()->isVisible());
  // The columns end where the scroll bar starts (the list's frame aside); the others keep their widths.
  QTRY_VERIFY2(sections() <= table->viewport()->width() + 2 * table->frameWidth(),
               qPrintable(QString("sections %1, rows %2 wide").arg(sections()).arg(table->viewport()->width())));
  QVERIFY(sections() >= table->viewport()->width());
  QCOMPARE(header->sectionSize(0), firstWidth);
  w.DetailSetup(3);
  QTRY_VERIFY(!table->verticalScrollBar()->isVisible());
  // Without the scroll bar the last column has its full width again.
  QTRY_COMPARE(header->sectionSize(header->count() - 1), MExtendListbox::ColumnWidthsInPixels(w.DetailField).back());
}

QTEST_MAIN(DetailsInteractionTest)
#include "tst_detailsinteraction.moc"
