// The table editor on screen: choosing a table in the pop-up, selecting periods with the mouse,
// the Delete key with its question, headings that select nothing, the list's help tag and the
// dragged rows, an Option double-click that opens the split dialog as a sheet, a long table
// printed to PDF, and the lock reached by Tab and turned by Space. The keys alone select the
// periods: Down in a list without a selected period selects the first (the only one of a table of
// one), and a deletion cancelled in its question leaves the period selected.
#include <QHeaderView>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include "pdfprinting.h"
#include "qt/focusring.h"
#include "qt/pictures.h"
#include "tables/wvariableinteresteditperiod.h"
#include "tablesqt.h"
#include "widgets/loadpictures.h"

using tablesqt::kDefault;
using tablesqt::kThree;

class TableEditorTest : public QObject {
  Q_OBJECT
private slots:
  void deleteKeyRemovesTheSelectedPeriod();
  void listShowsTheTableAsTheModelHasIt();
  void optionDoubleClickOpensTheSplitSheet();
  void printsEveryPageWithItsHeaderToPdf();
  void tabReachesTheLockAndSpaceTurnsIt();
  void theKeysSelectThePeriods_data();
  void theKeysSelectThePeriods();
};

namespace {
std::string Day(std::int32_t d) { return MDates::DaynumberToDateString(d); }

QPoint RowCenter(QTableView* table, int row) { return table->visualRect(table->model()->index(row, 1)).center(); }
}  // namespace

void TableEditorTest::deleteKeyRemovesTheSelectedPeriod() {
  tablesqt::Environment env;
  env.Put("A", kDefault);
  env.Put("B", kThree);
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();
  auto* popup = env.WidgetOf<QComboBox>(editor, editor.EditTableMenu);
  QVERIFY(popup);
  QCOMPARE(popup->count(), 2);
  QCOMPARE(popup->currentText(), QString("A"));
  emit popup->activated(1);
  QCOMPARE(MTables::CurrentEditTableName(env.tables), std::string("B"));
  auto* table = env.WidgetOf<QTableView>(editor, editor.EditTableList);
  QVERIFY(table);
  QTRY_COMPARE(table->model()->rowCount(), 3);

  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, RowCenter(table, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(table, 2));
  QCOMPARE(editor.EditTableList.SelCount(), 2);
  QCOMPARE(editor.IdxCnt.Text(), std::string("1/3"));
  QVERIFY(!editor.DeletePeriodButton.Enabled());
  // Two rows: the Delete key does nothing.
  QTest::keyClick(table, Qt::Key_Backspace);
  QCOMPARE(env.fakes.alerts.shown.size(), size_t(0));

  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, RowCenter(table, 1));
  QCOMPARE(editor.EditTableList.SelCount(), 1);
  QVERIFY(editor.DeletePeriodButton.Enabled());
  env.fakes.alerts.answers = {1};
  QTest::keyClick(table, Qt::Key_Backspace);
  QCOMPARE(env.fakes.alerts.shown.size(), size_t(1));
  QCOMPARE(env.fakes.alerts.shown[0].explanation, std::string("Are you sure you want to delete this period?"));
  QCOMPARE(env.Get("B"), tablesqt::Image({{0, 0.0}, {1000, 1.0}, {1200, 3.0}, {1300, 0.0}}));
  QTRY_COMPARE(table->model()->rowCount(), 2);
  QCOMPARE(env.Get("A"), tablesqt::Image(kDefault));
}

void TableEditorTest::listShowsTheTableAsTheModelHasIt() {
  tablesqt::Environment env;
  env.Put("A", kThree);
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();
  auto* table = env.WidgetOf<QTableView>(editor, editor.EditTableList);
  QVERIFY(table);
  QTRY_COMPARE(table->model()->rowCount(), 3);
  QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QString(" to "));
  QCOMPARE(table->model()->index(0, 0).data().toString(), qtui::ToQ(Day(1000)));
  QCOMPARE(table->model()->index(0, 3).data().toString(), QString("1.0000"));
  QCOMPARE(table->verticalHeader()->defaultSectionSize(), 16);
  // The four columns share the visible width.
  int sum = 0;
  for (int c = 0; c < 4; ++c) sum += table->horizontalHeader()->sectionSize(c);
  QVERIFY2(sum <= table->viewport()->width() && sum >= table->viewport()->width() - 4,
           qPrintable(QString("columns %1, visible %2").arg(sum).arg(table->viewport()->width())));
  // The first activation selected the first row; a press on the headings selects nothing.
  QCOMPARE(editor.EditTableList.ListIndex(), 0);
  QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(150, 5));
  QCOMPARE(editor.EditTableList.ListIndex(), 0);
  QCOMPARE(editor.EditTableList.SelCount(), 1);

  // The mouse entering the list sets its help tag, which shows as the tooltip.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(table, &enter);
  QCOMPARE(table->toolTip(), QString("Select a period to edit, to split or to delete it"));

  // Dragged rows: every selected row, no TAB before its line end.
  editor.EditTableList.SetSelected(2, true);
  QApplication::processEvents();
  std::unique_ptr<QMimeData> drag(table->model()->mimeData(table->selectionModel()->selectedIndexes()));
  QVERIFY(drag);
  QCOMPARE(drag->text(), qtui::ToQ(Day(1000) + "\t" + Day(1099) + "\t100\t1.0000\n" + Day(1200) + "\t" + Day(1299) +
                                   "\t100\t3.0000\n"));
}

void TableEditorTest::optionDoubleClickOpensTheSplitSheet() {
  tablesqt::Environment env;
  env.Put("A", kThree);
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();
  auto* table = env.WidgetOf<QTableView>(editor, editor.EditTableList);
  QTRY_COMPARE(table->model()->rowCount(), 3);
  // A double-click is a click and then the double-click itself, the Option key held.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::AltModifier, RowCenter(table, 1));
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::AltModifier, RowCenter(table, 1));
  WVariableInterestEditPeriod* dialog = editor.PeriodDialog();
  QVERIFY(dialog);
  QCOMPARE(editor.Editing().periodAction, 4);
  QCOMPARE(dialog->Title(), std::string("Split period"));
  qtui::WindowHost* sheet = env.hosts.HostOf(*dialog);
  QVERIFY(sheet);
  QCOMPARE(sheet->parentWidget(), static_cast<QWidget*>(env.hosts.HostOf(editor)));
  QVERIFY(sheet->isVisible());
  QVERIFY(editor.sheetshown);
  // The editor has no close box and refuses to close while its sheet shows.
  QVERIFY(!env.hosts.HostOf(editor)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!env.hosts.HostOf(editor)->close());
  QTest::mouseClick(env.WidgetOf<QPushButton>(*dialog, dialog->CancelButton), Qt::LeftButton);
  QVERIFY(!editor.sheetshown);
  QVERIFY(!sheet->isVisible());
  QVERIFY(env.hosts.HostOf(editor)->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QCOMPARE(env.Get("A"), tablesqt::Image(kThree));
}

void TableEditorTest::printsEveryPageWithItsHeaderToPdf() {
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
  tablesqt::Environment env;
  tablesqt::Records records{{0, 0.0}};
  for (int k = 0; k < 200; ++k) records.emplace_back(1000 + 30 * k, 0.5 + 0.25 * k);
  records.emplace_back(1000 + 30 * 200, 0.0);
  env.Put("Long", records);
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();
  QCOMPARE(editor.EditTableList.ListCount(), 200);

  QTemporaryDir dir;
  const QString pdf = dir.filePath("rate table.pdf");
  pdfprinting::PdfPrinting printing(pdf);
  MPrinting::InstallPrintingSystem(&printing);
  output.pageSetup = qtui::QtPrintingSystem::SetupOf(*pdfprinting::PdfPrinting::Printer(dir.filePath("setup.pdf")));
  editor.PrintTable();
  MPrinting::InstallPrintingSystem(nullptr);

  // The page count of the PDF is the total on every page (below).
  const QRegularExpressionMatch pages =
      QRegularExpression("Pages:\\s+(\\d+)").match(pdfprinting::RunTool("pdfinfo", {pdf}));
  QVERIFY(pages.hasMatch());
  const int total = pages.captured(1).toInt();
  QVERIFY2(total >= 3, qPrintable(QString::number(total)));
  QStringList text = pdfprinting::RunTool("pdftotext", {"-layout", pdf, "-"}).split('\f');
  if (!text.isEmpty() && text.last().trimmed().isEmpty()) text.removeLast();
  QCOMPARE(text.size(), total);
  for (int p = 1; p <= total; ++p) {
    const QString& page = text[p - 1];
    QVERIFY2(page.contains("Corvex Variable Interest Table"), qPrintable(page.left(400)));
    QVERIFY2(page.contains("Table: Long"), qPrintable(page.left(400)));
    QVERIFY2(page.contains(QString("Page: %1 of %2").arg(p).arg(total)), qPrintable(page.left(400)));
    QVERIFY2(page.contains(p == 1 ? "Periods" : "Periods (continued)"), qPrintable(page.left(400)));
    QCOMPARE(page.contains("Periods (continued)"), p > 1);
    QVERIFY2(page.contains(QRegularExpression("Period\\s+From\\s+to\\s+Actual days\\s+Rate")),
             qPrintable(page.left(600)));
  }
  QVERIFY(text.first().contains(
      QRegularExpression("\\b1\\s+" + QRegularExpression::escape(qtui::ToQ(editor.EditTableList.Cell(0, 0))))));
  QVERIFY(text.last().contains(qtui::ToQ(editor.EditTableList.Cell(199, 3)) + " %"));
}

// Tab reaches the lock, which shows its focus ring round its round face; Space locks the table (its file, the lock's
// face and the period buttons follow) and unlocks it again, and the keyboard stays on the lock.
void TableEditorTest::tabReachesTheLockAndSpaceTurnsIt() {
  tablesqt::Environment env;
  env.Put("A", kThree);
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();
  qtui::WindowHost* host = env.hosts.HostOf(editor);
  QVERIFY(host && QTest::qWaitForWindowActive(host));
  QTRY_VERIFY(host->isActiveWindow());
  auto keys = [host] {
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == host ? focused : static_cast<QWidget*>(host);
  };
  QWidget* lock = env.WidgetOf(editor, editor.ButtonLock);
  QVERIFY(lock);
  // The window's picture of the lock's place and of the few pixels round it.
  const int reach = qtui::kRoundRingReach;
  const QRect place = QRect(lock->mapTo(host, QPoint(0, 0)), lock->size()).adjusted(-reach, -reach, reach, reach);
  auto picture = [&] {
    QCoreApplication::processEvents();
    return host->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage unfocused = picture();
  for (int i = 0; i < 10 && editor.Focus() != &editor.ButtonLock; ++i) QTest::keyClick(keys(), Qt::Key_Tab);
  QCOMPARE(editor.Focus(), &editor.ButtonLock);
  QCOMPARE(QApplication::focusWidget(), lock);
  // The ring goes round the round face, clear of it: the face shows as it did, and so do the
  // corners of the square round the ring.
  const QImage focused = picture();
  const QImage face = qtui::PictureToPixmap(LoadPictures::GetRoundButton(0)).toImage();
  int changed = 0, onTheFace = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
      ++changed;
      if (face.valid(x - reach, y - reach) && qAlpha(face.pixel(x - reach, y - reach)) > 0) ++onTheFace;
    }
  QVERIFY2(changed >= 2 * (lock->width() + lock->height()), qPrintable(QString::number(changed)));
  QCOMPARE(onTheFace, 0);
  for (const QPoint corner : {QPoint(0, 0), QPoint(focused.width() - 1, 0), QPoint(0, focused.height() - 1),
                              QPoint(focused.width() - 1, focused.height() - 1)})
    QCOMPARE(focused.pixel(corner), unfocused.pixel(corner));
  QVERIFY(!MTables::IsLocked(env.tables, "A"));
  QVERIFY(editor.AddPeriodButton.Enabled());
  QTest::keyClick(keys(), Qt::Key_Space);
  QVERIFY(MTables::IsLocked(env.tables, "A"));
  QVERIFY(editor.Editing().table.locked);
  QCOMPARE(editor.ButtonLock.Icon(), 0);
  QVERIFY(!editor.AddPeriodButton.Enabled());
  QCOMPARE(editor.Focus(), &editor.ButtonLock);
  QTest::keyClick(keys(), Qt::Key_Space);
  QVERIFY(!MTables::IsLocked(env.tables, "A"));
  QCOMPARE(editor.ButtonLock.Icon(), 1);
  QVERIFY(editor.AddPeriodButton.Enabled());
  QCOMPARE(editor.Focus(), &editor.ButtonLock);
  QCOMPARE(QApplication::focusWidget(), lock);
}

void TableEditorTest::theKeysSelectThePeriods_data() {
  QTest::addColumn<int>("periods");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("selected");
  QTest::addColumn<QString>("shown");
  // "Delete?" is the Delete key with its question cancelled.
  QTest::newRow("one period, Down") << 1 << "Down" << 0 << "1/1";
  QTest::newRow("one period, Up") << 1 << "Up" << 0 << "1/1";
  QTest::newRow("three periods, Down") << 3 << "Down" << 0 << "1/3";
  QTest::newRow("three periods, Down Down") << 3 << "Down Down" << 1 << "2/3";
  QTest::newRow("three periods, away by Shift+Tab and back by Tab, Down") << 3 << "Backtab Tab Down" << 0 << "1/3";
  QTest::newRow("one period, Down, Delete cancelled") << 1 << "Down Delete?" << 0 << "1/1";
  QTest::newRow("three periods, Down Down, Delete cancelled, Down") << 3 << "Down Down Delete? Down" << 2 << "3/3";
}

// The period list has the keys as the editor opens; its selection goes, as locking the table
// takes it. The keys, sent as the window system sends them, select the period that the arrows
// reach from no period (Down and Up the first), and a deletion that its question cancels leaves
// that period selected, with Edit and Delete enabled, for the next key.
void TableEditorTest::theKeysSelectThePeriods() {
  QFETCH(int, periods);
  QFETCH(QString, keys);
  QFETCH(int, selected);
  QFETCH(QString, shown);
  tablesqt::Environment env;
  env.Put("A", periods == 1 ? kDefault : kThree);
  OutputSettings output;
  WVariableInterestEditTable editor(env.tables, output, env.prefs);
  editor.Show();
  qtui::WindowHost* host = env.hosts.HostOf(editor);
  QVERIFY(host && QTest::qWaitForWindowActive(host));
  auto* table = env.WidgetOf<QTableView>(editor, editor.EditTableList);
  QVERIFY(table);
  QTRY_COMPARE(QApplication::focusWidget(), table);
  QCOMPARE(editor.Focus(), &editor.EditTableList);
  QCOMPARE(editor.EditTableList.ListCount(), periods);
  editor.EditTableList.SetListIndex(-1);
  QTRY_VERIFY(!table->selectionModel()->hasSelection());
  for (const QString& key : keys.split(' ')) {
    if (key == "Delete?") env.fakes.alerts.answers = {2};
    QWindow* input = QGuiApplication::focusWindow();
    QVERIFY(input);
    const Qt::Key k = key == "Delete?" ? Qt::Key_Backspace
                      : key == "Down"  ? Qt::Key_Down
                      : key == "Up"    ? Qt::Key_Up
                      : key == "Tab"   ? Qt::Key_Tab
                                       : Qt::Key_Backtab;
    QTest::keyClick(input, k);
    QCoreApplication::processEvents();
    if (key == "Delete?") {
      QCOMPARE(env.fakes.alerts.shown.size(), size_t(1));
      env.fakes.alerts.shown.clear();
    }
  }
  QCOMPARE(editor.Focus(), &editor.EditTableList);
  QCOMPARE(editor.EditTableList.ListIndex(), selected);
  QCOMPARE(editor.EditTableList.SelCount(), 1);
  QCOMPARE(QString::fromStdString(editor.IdxCnt.Text()), shown);
  QVERIFY(editor.EditPeriodButton.Enabled());
  QVERIFY(editor.DeletePeriodButton.Enabled());
  QCOMPARE(env.Get("A"), tablesqt::Image(periods == 1 ? kDefault : kThree));
}

QTEST_MAIN(TableEditorTest)
#include "tst_tableeditor.moc"
