// The life-table viewer on screen, on copies of the shipped US tables and one table of another
// country: a table printed to PDF; the user changes the year and the country, selects two rows
// and copies them.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "lifetables/lifetablefolder.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/wlifetable.h"
#include "pdfprinting.h"
#include "platform/fakes.h"
#include "prefs/preferences.h"
#include "qt/qtprinting.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "qt/windowhosts.h"
#include "testpaths.h"
#include "texts/localizedstring.h"
#include "texts/popuplists.h"

using pdfprinting::PdfPrinting;
using pdfprinting::RunTool;

class LifeTableViewerTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void printsEveryPageToPdf();
  void yearCountryAndCopy();

private:
  template <class T>
  T* WidgetOf(const platform::Window& w, const platform::Control& c) const {
    return qobject_cast<T*>(hosts_.HostOf(w)->ViewOf(c)->Widget());
  }

  // The page setup and export folders an application would hand the viewer.
  OutputSettings output_;
  // The application's preferences, handed to the viewer.
  Preferences prefs_;
  qtui::QtServices services_;
  qtui::WindowHosts hosts_;
  platform::FakeServices fakes_{platform::FakeServices::DoNotInstall};
  LifeTableFolder folder_{fakes_};
  platform::ServiceSet previous_;
  OTLifeTablesDictionary lifeTables_;
};

void LifeTableViewerTest::initTestCase() {
  previous_ = platform::InstalledServices();
  platform::ServiceSet set = previous_;
  set.folders = &fakes_.folders;
  set.alerts = &fakes_.alerts;
  platform::InstallServices(set);
  texts::SetCurrentLanguage("en");
  const std::filesystem::path shipped = std::filesystem::path(CORVEX_RESOURCES_DIR) / "LifeTables";
  for (const char* name : {"NCHS US 2010 F", "NCHS US 2010 M", "NCHS US 2009 F", "NCHS US 2009 M"})
    std::filesystem::copy_file(shipped / name, folder_.Folder() / name);
  folder_.Write("HMD IT 2009 M",
                "Italy\nMales\n\nAge\tlx\tdx\tqx\tLx\tTx\tex\n0\t100000\t400\t0.004\t99600\t8000000\t80.00\n"
                "1\t99600\t30\t0.0003\t99585\t7900400\t79.32\n");
  lifeTables_.Rebuild();
  MGlobalsAndConstants::gPopupLifeTableCountryName = {"", "Italy", "United States"};
  MGlobalsAndConstants::gPopupLifeTableCountryID = {"", "IT", "US"};
  prefs_.lifeTable.clear();
}

void LifeTableViewerTest::cleanupTestCase() {
  WLifeTable::ResetForTests();
  prefs_.lifeTable.clear();
  MGlobalsAndConstants::gPopupLifeTableCountryName = {""};
  MGlobalsAndConstants::gPopupLifeTableCountryID = {""};
  platform::InstallServices(previous_);
}

void LifeTableViewerTest::printsEveryPageToPdf() {
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo (poppler-utils) is not installed");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("life table.pdf");
  PdfPrinting printing(pdf);
  MPrinting::InstallPrintingSystem(&printing);
  output_.pageSetup = qtui::QtPrintingSystem::SetupOf(*PdfPrinting::Printer(dir.filePath("setup.pdf")));
  WLifeTable& w = WLifeTable::ShowWindow(lifeTables_, output_, prefs_);
  QCOMPARE(QString::fromStdString(w.OutAbbreviation.Text()), QString("NCHS US 2010 F"));
  w.PrintTable();
  MPrinting::InstallPrintingSystem(nullptr);

  // The page count of the PDF is the total on every page (below).
  const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(RunTool("pdfinfo", {pdf}));
  QVERIFY(pages.hasMatch());
  const int total = pages.captured(1).toInt();
  QVERIFY2(total >= 2, qPrintable(QString::number(total)));
  QStringList text = RunTool("pdftotext", {"-layout", pdf, "-"}).split('\f');
  if (!text.isEmpty() && text.last().trimmed().isEmpty()) text.removeLast();
  QCOMPARE(text.size(), total);
  for (int p = 1; p <= total; ++p) {
    const QString& page = text[p - 1];
    QVERIFY2(page.contains(QString("Page: %1 of %2").arg(p).arg(total)), qPrintable(page.left(400)));
    QVERIFY2(page.contains("United States 2010 F"), qPrintable(page.left(400)));
    QVERIFY(page.contains("Age"));
    // The file name, source and description lines on the first page only.
    QCOMPARE(page.contains("Source:"), p == 1);
    QCOMPARE(page.contains("Description:"), p == 1);
    QCOMPARE(page.contains("NCHS US 2010 F"), p == 1);
  }
  QVERIFY(text.last().contains(QString::fromStdString(w.ListLifeTable.Cell(w.ListLifeTable.ListCount() - 1, 0))));
}

void LifeTableViewerTest::yearCountryAndCopy() {
  WLifeTable& w = WLifeTable::ShowWindow(lifeTables_, output_, prefs_);
  QVERIFY(hosts_.HostOf(w));
  QVERIFY(QTest::qWaitForWindowExposed(hosts_.HostOf(w)));
  auto* country = WidgetOf<QComboBox>(w, w.PopupLifeTableCountry);
  auto* year = WidgetOf<QComboBox>(w, w.PopupLifeTableYear);
  auto* list = WidgetOf<QTableView>(w, w.ListLifeTable);
  QVERIFY(country && year && list);
  QCOMPARE(country->currentText(), QString("United States"));
  QCOMPARE(year->currentText(), QString("2010 F"));
  const int rows = list->model()->rowCount();
  QVERIFY2(rows > 100, qPrintable(QString::number(rows)));
  QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QString("Age"));
  QCOMPARE(list->model()->data(list->model()->index(rows - 1, 0)).toString().left(1), QString("+"));
  // The age column keeps 45 pixels, the others share the rest.
  QCOMPARE(list->horizontalHeader()->sectionSize(0), 45);
  // Rows can be dragged out; every row that is not selected has a light grey line along its
  // bottom, and the text ends 3 pixels before the cell's right edge.
  QVERIFY(list->dragEnabled());
  const QImage shown = list->viewport()->grab().toImage();
  const QRect cell = list->visualRect(list->model()->index(1, 1));
  QCOMPARE(QColor(shown.pixel(cell.center().x(), cell.bottom())), QColor(235, 235, 235));
  int lastInk = -1;
  for (int x = cell.left(); x <= cell.right(); ++x)
    for (int y = cell.top(); y < cell.bottom(); ++y)
      if (qGray(shown.pixel(x, y)) < 128) lastInk = x;
  QVERIFY2(lastInk > cell.center().x() && lastInk <= cell.right() - 3,
           qPrintable(QString::number(cell.right() - lastInk)));

  emit year->activated(3);  // 2009 M
  QCOMPARE(prefs_.lifeTable, std::string("NCHS US 2009 M"));
  QCOMPARE(QString::fromStdString(w.OutAbbreviation.Text()), QString("NCHS US 2009 M"));

  emit country->activated(0);  // Italy: its 2009 M table
  QCOMPARE(year->currentText(), QString("2009 M"));
  QCOMPARE(prefs_.lifeTable, std::string("HMD IT 2009 M"));
  QTRY_COMPARE(list->model()->rowCount(), 2);  // the view takes new rows once events run

  // The user selects both rows and copies them.
  list->selectRow(0);
  list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QCOMPARE(w.ListLifeTable.SelCount(), 2);
  w.EditCopy();
  QCOMPARE(
      QApplication::clipboard()->text(),
      QString(
          "0\t100,000\t400\t0.0040\t99,600\t8,000,000\t80.00\t\n+1\t99,600\t30\t0.0003\t99,585\t7,900,400\t79.32\t\n"));
}

QTEST_MAIN(LifeTableViewerTest)
#include "tst_lifetableviewer.moc"
