// A list's scroll position goes both ways in both list views: the model's top row is the first
// row shown, and the user's scrolling reaches the model once per change, without a loop.
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "platform/kinds.h"
#include "platform/window.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "widgets/detailtable.h"

class ListScrollTest : public QObject {
  Q_OBJECT
private slots:
  void scrollPositionGoesBothWays_data();
  void scrollPositionGoesBothWays();

private:
  qtui::QtServices services_;
};

void ListScrollTest::scrollPositionGoesBothWays_data() {
  QTest::addColumn<bool>("details");
  QTest::newRow("list box") << false;
  QTest::newRow("details list") << true;
}

void ListScrollTest::scrollPositionGoesBothWays() {
  QFETCH(bool, details);
  platform::Window w("W");
  w.SetBounds(100, 100, 320, 320);
  platform::ListBox& list =
      details ? static_cast<platform::ListBox&>(w.Add<DetailTable>("List")) : w.Add<platform::ListBox>("List");
  list.SetBounds(10, 10, 300, 300);
  qtui::WindowHost host(w);
  w.Show();
  auto* table = qobject_cast<QTableView*>(host.ViewOf(list)->Widget());
  QVERIFY(table);
  for (int r = 0; r < 1000; ++r) list.AddRow({"row " + std::to_string(r)});
  int notices = 0;
  list.Changed.Add([&](platform::Prop p) { notices += p == platform::Prop::ScrollPosition; });

  list.SetScrollPosition(500);
  QTRY_COMPARE(table->rowAt(0), 500);
  QCOMPARE(table->model()->index(table->rowAt(0), 0).data().toString(), QString("row 500"));
  QApplication::processEvents();
  QCOMPARE(list.ScrollPosition(), 500);
  QCOMPARE(notices, 1);  // applying the model's row raised nothing back

  // The user drags the scroll bar, then scrolls with the wheel's three-row step.
  table->verticalScrollBar()->setValue(620);
  QCOMPARE(list.ScrollPosition(), 620);
  QCOMPARE(notices, 2);
  table->verticalScrollBar()->setValue(623);
  QCOMPARE(list.ScrollPosition(), 623);
  QCOMPARE(notices, 3);
  QApplication::processEvents();
  QCOMPARE(table->rowAt(0), 623);
  QCOMPARE(notices, 3);

  // New rows keep the model's top row.
  list.AddRow({"row 1000"});
  QApplication::processEvents();
  QTRY_COMPARE(table->model()->rowCount(), 1001);
  QCOMPARE(table->rowAt(0), 623);
  QCOMPARE(list.ScrollPosition(), 623);
}

QTEST_MAIN(ListScrollTest)
#include "tst_listscroll.moc"
