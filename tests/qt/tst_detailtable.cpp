// The details list in its table view: 36,500 rows of five cells fill and scroll, columns take
// the model's widths and alignment, and the selection and horizontal scrolling go both ways.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <string>
#include <string_view>

#include "platform/menu.h"
#include "platform/window.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "widgets/detailtable.h"
#include "widgets/mextendlistbox.h"

// Each test puts a DetailTable in a platform::Window of its own, hosts the window in a
// qtui::WindowHost, shows it and takes the QTableView behind the list from TableOf. Changes made
// to the list are awaited with QTRY_COMPARE on the view's row or column count before anything else
// is read from the view. What the user does in the view is checked on the list right after the
// click or scroll. Rows and columns count from 1 in SetCell, but from 0 in Selected,
// SetColumnAlignment and the Qt model.
class DetailTableTest : public QObject {
  Q_OBJECT
private slots:
  void fillsAndScrolls36500Rows();
  void columnsTakeTheModelsWidthsAndAlignment();
  void selectionGoesBothWays();
  void horizontalScrollingReachesTheModel();
  void givenRowsAreReadOnlyWhereTheViewPaints();

private:
  qtui::QtServices services_;
};

namespace {
// 36,501 rows of five cells that count how often a cell is read.
class CountedRows final : public platform::ListRows {
public:
  int Count() const override { return 36501; }
  // The returned view points into `text`, so it holds only until the next call. Row and column
  // count from 0 here, so the last row is 36500.
  std::string_view Cell(int row, int column) const override {
    ++reads;
    text = std::to_string(row) + ":" + std::to_string(column);
    return text;
  }
  // Mutable because Cell is const; the test reads it through its own shared pointer.
  mutable long reads = 0;
  mutable std::string text;
};

// The control must already have a view in the host, as the result of ViewOf is used unchecked. A
// widget that is no QTableView gives nullptr.
QTableView* TableOf(qtui::WindowHost& host, const platform::Control& c) {
  return qobject_cast<QTableView*>(host.ViewOf(c)->Widget());
}
}  // namespace

void DetailTableTest::fillsAndScrolls36500Rows() {
  platform::Window w("WMain");
  w.SetBounds(100, 100, 520, 320);
  auto& list = w.Add<DetailTable>("DetailField");
  list.SetBounds(10, 10, 500, 300);
  qtui::WindowHost host(w);
  w.Show();
  QTableView* table = TableOf(host, list);
  QVERIFY(table);

  constexpr int kRows = 36500;
  list.SetColumns(5, "90, 90, 50, 80, 80");
  list.AddRows(kRows);
  // SetCell counts from 1, so row 36500, column 5 holds "36500.5" and is read back at index
  // (36499, 4).
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= 5; ++c) list.SetCell(r, c, std::to_string(r) + "." + std::to_string(c));
  list.Touch();
  QTRY_COMPARE(table->model()->rowCount(), kRows);
  QCOMPARE(table->model()->columnCount(), 5);
  QCOMPARE(table->model()->index(kRows - 1, 4).data().toString(), QString("36500.5"));

  table->scrollToBottom();
  QApplication::processEvents();
  QCOMPARE(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
  // rowAt takes a height within the viewport and gives -1 where no row lies, which fails the check
  // below too.
  const int lastShown = table->rowAt(table->viewport()->height() - 1);
  QVERIFY2(lastShown >= kRows - 2, qPrintable(QString("last row shown %1").arg(lastShown)));
  // Half of the range lies near row 18,250; the wide bounds below leave room for the rows that fit
  // on the screen.
  table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
  QApplication::processEvents();
  const int middle = table->rowAt(0);
  QVERIFY2(middle > 10000 && middle < 26500, qPrintable(QString("first row shown %1").arg(middle)));
  // The model's row counts from 0 and the text from 1: row 18240 reads "18241.1".
  QCOMPARE(table->model()->index(middle, 0).data().toString(), QString::number(middle + 1) + ".1");

  // Refilling replaces the rows; the view follows.
  list.RemoveAllRows();
  list.AddRows(3);
  list.SetCell(3, 1, "last");
  QTRY_COMPARE(table->model()->rowCount(), 3);
  QCOMPARE(table->model()->index(2, 0).data().toString(), QString("last"));
}

void DetailTableTest::columnsTakeTheModelsWidthsAndAlignment() {
  platform::Window w("WMain");
  auto& list = w.Add<DetailTable>("DetailField");
  list.SetBounds(0, 0, 400, 200);
  qtui::WindowHost host(w);
  w.Show();
  QTableView* table = TableOf(host, list);
  // Of the 400 pixels the first column takes 100 and the third a quarter, 100; the star takes the
  // remaining 200.
  list.SetColumns(3, "100, *, 25%");
  // Column 1 is the second one here; column 0 is left unset to show the default, left.
  list.SetColumnAlignment(1, platform::Align::Right);
  list.AddRows(1);
  list.SetCell(1, 2, "1,234.56");
  QTRY_COMPARE(table->model()->columnCount(), 3);
  QCOMPARE(table->horizontalHeader()->sectionSize(0), 100);
  QCOMPARE(table->horizontalHeader()->sectionSize(1), 200);
  QCOMPARE(table->horizontalHeader()->sectionSize(2), 100);
  QCOMPARE(table->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
  QCOMPARE(table->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
}

void DetailTableTest::selectionGoesBothWays() {
  platform::Window w("WMain");
  auto& list = w.Add<DetailTable>("DetailField");
  list.SetBounds(0, 0, 400, 300);
  list.SetMultipleSelection(true);
  qtui::WindowHost host(w);
  w.Show();
  QTableView* table = TableOf(host, list);
  list.SetColumns(2, "");
  list.AddRows(1000);
  for (int r = 1; r <= 1000; ++r) {
    list.SetCell(r, 1, "a" + std::to_string(r));
    list.SetCell(r, 2, "b" + std::to_string(r));
  }
  list.SetHasFocus(true);
  platform::MenuItem selectAll("EditSelectAll");
  QVERIFY(list.HandleMenu(selectAll));
  QTRY_COMPARE(table->selectionModel()->selectedRows().size(), qsizetype(1000));

  // A click of the user selects that row alone, in the model too.
  int changes = 0;
  // Connected after Select All, so only changes from the click are counted. Their number is left
  // open, as one click may report more than one.
  list.Change.Handle([&] { ++changes; });
  // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
  // not to the table.
  const QRect row3 = table->visualRect(table->model()->index(2, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row3.center());
  QCOMPARE(list.SelCount(), 1);
  QVERIFY(list.Selected(2));
  QVERIFY(changes > 0);
  QApplication::processEvents();
  QCOMPARE(table->selectionModel()->selectedRows().size(), qsizetype(1));

  platform::MenuItem copy("EditCopy");
  QVERIFY(list.HandleMenu(copy));
  // A tab follows each cell, also the last one, and a newline ends the row.
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("a3\tb3\t\n"));
}

void DetailTableTest::horizontalScrollingReachesTheModel() {
  platform::Window w("WMain");
  auto& list = w.Add<DetailTable>("DetailField");
  list.SetBounds(0, 0, 150, 120);
  qtui::WindowHost host(w);
  w.Show();
  QTableView* table = TableOf(host, list);
  // The columns need 230 pixels in a list 150 wide, so there is room to scroll by 20.
  list.SetColumns(3, "90, 90, 50");
  list.AddRows(5);
  QTRY_COMPARE(table->model()->columnCount(), 3);
  QApplication::processEvents();
  QVERIFY(table->horizontalScrollBar()->maximum() >= 20);
  table->horizontalScrollBar()->setValue(20);
  QCOMPARE(list.ScrollPositionX(), 20);
  // Scrolled by 20, x = 70 is 90 in the content and still belongs to the first column, 90 wide; x
  // = 71 is 91 and falls in the second.
  QCOMPARE(MExtendListbox::ColumnClicked(list, 70), 0);
  QCOMPARE(MExtendListbox::ColumnClicked(list, 71), 1);
}

// The view asks for the rows it paints, not for the list's 36,501; the user's selection and
// Copy work on given rows as on stored ones, and the same rows given again keep the selection.
void DetailTableTest::givenRowsAreReadOnlyWhereTheViewPaints() {
  platform::Window w("WMain");
  w.SetBounds(100, 100, 520, 320);
  auto& list = w.Add<DetailTable>("DetailField");
  list.SetBounds(10, 10, 500, 300);
  list.SetMultipleSelection(true);
  qtui::WindowHost host(w);
  w.Show();
  QTableView* table = TableOf(host, list);
  list.SetColumns(5, "90, 90, 50, 80, 80");
  auto rows = std::make_shared<CountedRows>();
  list.SetRows(rows);
  QTRY_COMPARE(table->model()->rowCount(), 36501);
  table->viewport()->repaint();
  QApplication::processEvents();
  // Reading all rows would take 36,501 times 5, or 182,505 reads; painting a screenful stays far
  // below 5,000.
  QVERIFY2(rows->reads > 0 && rows->reads < 5000, qPrintable(QString("cells read %1").arg(rows->reads)));

  table->scrollToBottom();
  QApplication::processEvents();
  const int last = table->rowAt(table->viewport()->height() - 1);
  QCOMPARE(table->model()->index(last, 4).data().toString(), QString("%1:4").arg(last));
  const QRect lastRow = table->visualRect(table->model()->index(last, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, lastRow.center());
  QCOMPARE(list.SelCount(), 1);
  QVERIFY(list.Selected(last));
  platform::MenuItem copy("EditCopy");
  QVERIFY(list.HandleMenu(copy));
  // arg replaces every %1 at once, so each cell carries the same row number.
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("%1:0\t%1:1\t%1:2\t%1:3\t%1:4\t\n").arg(last));

  // Hands back the very rows the list already has; a selection dropped here would show in the two
  // checks below.
  list.SetRows(list.GivenRows());
  QApplication::processEvents();
  QVERIFY(list.Selected(last));
  QCOMPARE(table->selectionModel()->selectedRows().size(), qsizetype(1));
  // The count runs on from the start, so it covers painting, scrolling, the click, Copy and the
  // second SetRows together.
  QVERIFY(rows->reads < 20000);
}

QTEST_MAIN(DetailTableTest)
#include "tst_detailtable.moc"
