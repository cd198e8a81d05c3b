// The details area of the started program: opened on an installment loan, the list takes the
// widths the details step applies as weights and keeps their proportions when the window is
// resized, and the window keeps to the height limits of the open and closed details.
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/behaviour/wmainsteps.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/details/detailssteps.h"
#include "qt/program.h"
#include "qt/windowhost.h"
#include "temporaryhome.h"

class DetailsAreaTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void sectionsKeepTheAppliedProportionsAsTheWindowResizes();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
};

void DetailsAreaTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([](WMainSteps& steps) {
    BindDetailsSteps(steps);
    steps.ChangePopups.Bind([](WMain& w) { w.PopupMainTable.SetVisible(false); });
  });
  QVERIFY(program_->Start());
}

void DetailsAreaTest::cleanupTestCase() { program_.reset(); }

void DetailsAreaTest::sectionsKeepTheAppliedProportionsAsTheWindowResizes() {
  WMain& w = Main();
  qtui::WindowHost* host = program_->Hosts().HostOf(w);
  QVERIFY(host);
  w.values->Calculation = Calc::Amortization;
  w.DetailShow(false);
  QCOMPARE(w.Height(), 293);
  QCOMPARE(host->height() - host->BarHeight(), 293);
  QCOMPARE(host->minimumHeight(), host->maximumHeight());

  w.DetailShow(true);
  QVERIFY(w.Height() >= 502);
  // The widths applied: each column at least its minimum and 10 wider than its measured heading.
  std::string applied;
  double weights = 0;
  for (size_t k = 1; k <= 5; ++k) {
    QVERIFY(w.DetailsColumnWidth[k] >= w.DetailsColumnWidthMin[k]);
    applied += std::to_string(w.DetailsColumnWidth[k]) + "*,";
    weights += w.DetailsColumnWidth[k];
  }
  QCOMPARE(w.DetailsColumnWidthMin[1], 75);
  QCOMPARE(w.DetailField.ColumnWidths(), applied);
  auto* table = qobject_cast<QTableView*>(host->ViewOf(w.DetailField)->Widget());
  QVERIFY(table);
  QTRY_COMPARE(table->model()->columnCount(), 5);
  QTRY_VERIFY(table->isVisible());
  QCOMPARE(host->minimumHeight() - host->BarHeight(), 502);
  QCOMPARE(host->maximumHeight() - host->BarHeight(), w.MaxHeight());
  QVERIFY(host->height() - host->BarHeight() <= w.MaxHeight());

  for (const int width : {440, 640, 520}) {
    w.SetBounds(w.Left(), w.Top(), width, w.Height());
    QApplication::processEvents();
    QCOMPARE(host->width(), width);
    QHeaderView* header = table->horizontalHeader();
    int sum = 0;
    for (int c = 0; c < 5; ++c) sum += header->sectionSize(c);
    QVERIFY2(std::abs(sum - w.DetailField.Width()) <= 5,
             qPrintable(QString("sections %1, list %2").arg(sum).arg(w.DetailField.Width())));
    // Each section takes its weight's share of the list, within a pixel of rounding.
    const double unit = static_cast<double>(sum) / weights;
    for (int c = 0; c < 5; ++c)
      QVERIFY2(std::abs(header->sectionSize(c) - w.DetailsColumnWidth[static_cast<size_t>(c + 1)] * unit) <= 1.0,
               qPrintable(QString("column %1: %2 of %3").arg(c).arg(header->sectionSize(c)).arg(sum)));
  }

  // A height outside the limits of the open details is brought within them.
  w.SetBounds(w.Left(), w.Top(), w.Width(), 400);
  QCOMPARE(w.Height(), 502);
  w.SetBounds(w.Left(), w.Top(), w.Width(), w.MaxHeight() + 100);
  QCOMPARE(w.Height(), w.MaxHeight());
  QApplication::processEvents();
  QCOMPARE(host->height() - host->BarHeight(), w.MaxHeight());
}

QTEST_MAIN(DetailsAreaTest)
#include "tst_detailsarea.moc"
