// The calculator across a session, as a person uses it: the real program started in a temporary
// home, quit through File > Quit or the window's close box and started again in the same home,
// where the calculation, the typed inputs, the details and the window's place and size come back
// from the values file; and the File menu's save and print commands on worked examples with a
// details schedule, read back from the saved text file and from the printed PDF.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "base/startvalues.h"
#include "calculatorcases.h"
#include "calculatordriver.h"
#include "pdfprinting.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "qt/qtmenubar.h"
#include "quitloop.h"
#include "temporaryhome.h"

using namespace calculator;

using pdfprinting::PdfPageCount;

namespace {

// Page setup and print dialogs both confirmed at once: A4 with 12.7 mm margins at the printers'
// resolution, printed into a PDF file.
class PdfPrintingWithSetup : public pdfprinting::PdfPrinting {
public:
  explicit PdfPrintingWithSetup(const QString& file) : PdfPrinting(file), file_(file) {}
  bool PageSetupDialog(MPrinting::PrinterSetup& setup) override {
    setup = qtui::QtPrintingSystem::SetupOf(*Printer(file_));
    return true;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override {
    return qtui::QtPrintingSystem::SetupOf(*Printer(file_));
  }

private:
  QString file_;
};

// The saved text file's lines; the file ends its lines with LF.
QStringList SavedLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

class CalculatorSessionTest : public QObject {
  Q_OBJECT
public:
  // Before the application starts, so that it reads these settings.
  static void initMain();

private slots:
  void initTestCase();
  void cleanupTestCase();
  void quittingAndStartingAgainRestoresTheCalculationItsInputsAndPlace_data();
  void quittingAndStartingAgainRestoresTheCalculationItsInputsAndPlace();
  void savedTextAndPrintoutHoldTheResultsAndSchedule_data();
  void savedTextAndPrintoutHoldTheResultsAndSchedule();

private:
  // The program started in the test's home, with the save dialog answered by the test and the
  // printing dialogs confirmed into a PDF.
  bool Start();
  // Quits as a person does, through File > Quit or the window's close box: the program's event
  // loop ends with status 0 and the program goes.
  void QuitThrough(bool closeBox);
  // An item of the File menu as a person finds it when the menu opens.
  QAction* FileItem(const char* name);

  QTemporaryDir home_;
  Driver app_;
  platform::FakeFileDialogs dialogs_;
  std::unique_ptr<PdfPrintingWithSetup> printing_;
};

void CalculatorSessionTest::initTestCase() {
  QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is missing");
  QVERIFY2(!QStandardPaths::findExecutable("pdfinfo").isEmpty(), "pdfinfo (poppler-utils) is missing");
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  printing_ = std::make_unique<PdfPrintingWithSetup>(home_.filePath("printout.pdf"));
  QVERIFY(Start());
}

void CalculatorSessionTest::cleanupTestCase() {
  MPrinting::InstallPrintingSystem(nullptr);
  app_.Quit();
}

bool CalculatorSessionTest::Start() {
  if (!app_.Start()) return false;
  // The program installs its own services and printing system as it starts.
  platform::ServiceSet services = platform::InstalledServices();
  services.fileDialogs = &dialogs_;
  platform::InstallServices(services);
  MPrinting::InstallPrintingSystem(printing_.get());
  return true;
}

void CalculatorSessionTest::QuitThrough(bool closeBox) {
  if (closeBox) {
    QTimer::singleShot(0, &app_.Host(), &QWidget::close);
  } else {
    QAction* quit = FileItem("FileQuit");
    QVERIFY(quit);
    QTimer::singleShot(0, quit, &QAction::trigger);
  }
  QCOMPARE(RunUntilQuit(), 0);
  QVERIFY(!app_.Host().isVisible());
  app_.Quit();
}

QAction* CalculatorSessionTest::FileItem(const char* name) {
  QMenu* file = app_.Program().Menus().MenuOf("FileMenu");
  if (!file) return nullptr;
  emit file->aboutToShow();
  return app_.MenuAction(name);
}

// The calculation differs from the one a first start shows. The window goes to a place other
// than where the program put it, well inside the screen: the program moves a window that passes
// the screen's edges back inside them.
void CalculatorSessionTest::quittingAndStartingAgainRestoresTheCalculationItsInputsAndPlace_data() {
  QTest::addColumn<QString>("group");
  QTest::addColumn<bool>("closeBox");
  QTest::addColumn<bool>("details");  // the details shown when the program quits
  QTest::newRow("File > Quit") << "payments" << false << false;
  QTest::newRow("close box, details shown") << "loans" << true << true;
}

void CalculatorSessionTest::quittingAndStartingAgainRestoresTheCalculationItsInputsAndPlace() {
  QFETCH(QString, group);
  QFETCH(bool, closeBox);
  QFETCH(bool, details);
  const Case* c = FindCase(group.toUtf8().constData());
  QVERIFY(c);
  app_.ChooseCalculation(c->id);
  if (QTest::currentTestFailed()) return;
  app_.GiveAll(c->inputs);
  if (QTest::currentTestFailed()) return;
  for (int k = 0; k < 4; ++k) QTRY_COMPARE_WITH_TIMEOUT(app_.ResultText(k), QString::fromUtf8(c->results[k]), 5000);
  const QString title = QString::fromStdString(app_.Main().CalculationTitle.Text());
  if (details) {
    app_.ShowDetails(true);
    QTRY_COMPARE_WITH_TIMEOUT(app_.Details()->model()->rowCount(), c->detailRows, 5000);
  }

  const QRect screen = app_.Host().screen()->availableGeometry();
  const QPoint before = app_.Host().pos();
  const QPoint place(before.x() + (before.x() > screen.left() + 40 ? -23 : 23), before.y() + 17);
  app_.Host().move(place);
  QTRY_COMPARE(app_.Host().pos(), place);
  if (details) {
    const QSize size = app_.Host().size() + QSize(37, 41);
    app_.Host().resize(size);
    QTRY_COMPARE(app_.Host().size(), size);
  }
  const QRect shown = app_.Host().geometry();

  QuitThrough(closeBox);
  if (QTest::currentTestFailed()) return;
  QVERIFY(QFileInfo::exists(home_.filePath("config/Orvantek/Corvex/CorvexValues.plist")));
  // A new process starts with the program's module-level values as they were at its start.
  platform::ResetForTests();
  QVERIFY(Start());

  QCOMPARE(QString::fromStdString(app_.Main().CalculationTitle.Text()), title);
  // The menus as the user opens them: the new process built its menubar before the window
  // marked the restored calculation.
  app_.Program().Menus().Refresh();
  QAction* item = app_.MenuAction(QString::fromStdString(MCalculationMenu::ItemNameOf(c->id)));
  QVERIFY(item);
  QVERIFY(item->isChecked());
  QCOMPARE(app_.Host().pos(), place);
  QCOMPARE(app_.Host().geometry(), shown);
  for (const Input& input : c->inputs) {
    if (input.field >= 0) {
      // Written back in the field's own format: "10" may come back as "10.0000".
      QLineEdit* field = app_.Field(input.field);
      QVERIFY(field && field->isVisible());
      QCOMPARE(QString(field->text()).remove(',').toDouble(), QString(input.keys).remove(',').toDouble());
    } else {
      QComboBox* popup = app_.Popup(input.popup, input.popupIndex);
      QVERIFY(popup && popup->isVisible());
      QCOMPARE(popup->currentText(), input.choice);
    }
  }
  for (int k = 0; k < 4; ++k) QTRY_COMPARE_WITH_TIMEOUT(app_.ResultText(k), QString::fromUtf8(c->results[k]), 5000);
  QTableView* table = app_.Details();
  QVERIFY(table);
  QCOMPARE(table->isVisible(), details);
  if (!details) return;
  QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), c->detailRows, 5000);
  app_.ShowDetails(false);
}

// The pages of each printout on A4 with 12.7 mm margins at 288 dots per inch (4 dots per point),
// in dots from the top of the printable area, 271.6 mm = 3,079 dots tall. The text starts half an
// inch down (144); the first title line (12 points) advances 1.5 x 12 x 4 = 72, every later line
// (9 points) 1.5 x 9 x 4 = 54. Above the schedule's rows stand: the title (72), the calculation
// title with the page number and a rule (2 lines); "Input" and a rule (2); the input lines, the
// last followed by a blank line (inputs + 1); "Results", a rule and four results (6); a blank
// line, "Details", the column headings and a rule (4). A row is printed on the page while a line
// still fits below it: row k, at first + 54 k, while first + 54 k + 54 <= 3,079.
//   five input lines: first = 144 + 72 + 54 x 20 = 1,296, rows 0 to 32 fit: 33 rows a page;
//   four input lines: first = 1,242, rows 0 to 33 fit: 34 rows a page.
// The single payment's 6 rows, the loan's 31 and the factors' 10 each print on one page.
void CalculatorSessionTest::savedTextAndPrintoutHoldTheResultsAndSchedule_data() {
  QTest::addColumn<QString>("group");
  QTest::addColumn<int>("inputLines");  // lines of the saved file between the title and the results
  // The saved rows of the schedules whose list shows dates start with the period.
  QTest::addColumn<QString>("lastPeriod");
  QTest::addColumn<int>("pages");
  QTest::newRow("payments") << "payments" << 5 << "5\t" << 1;
  QTest::newRow("loans") << "loans" << 5 << "30\t" << 1;
  QTest::newRow("interest and factors") << "interest and factors" << 4 << "" << 1;
}

void CalculatorSessionTest::savedTextAndPrintoutHoldTheResultsAndSchedule() {
  QFETCH(QString, group);
  QFETCH(int, inputLines);
  QFETCH(QString, lastPeriod);
  QFETCH(int, pages);
  const Case* c = FindCase(group.toUtf8().constData());
  QVERIFY(c);
  QVERIFY(c->detailRows > 0);
  app_.ChooseCalculation(c->id);
  if (QTest::currentTestFailed()) return;
  app_.GiveAll(c->inputs);
  if (QTest::currentTestFailed()) return;
  for (int k = 0; k < 4; ++k) QTRY_COMPARE_WITH_TIMEOUT(app_.ResultText(k), QString::fromUtf8(c->results[k]), 5000);
  app_.ShowDetails(true);
  QTableView* table = app_.Details();
  QVERIFY(table);
  QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), c->detailRows, 5000);
  const QAbstractItemModel& rows = *table->model();
  QStringList lastRow;
  for (int column = 0; column < rows.columnCount(); ++column)
    lastRow << rows.data(rows.index(rows.rowCount() - 1, column)).toString();

  // What the result buttons show: caption and result.
  QStringList results;
  for (int k = 0; k < 4; ++k) {
    const auto& button = app_.Main().BevelButtonResult(k);
    if (!button.Caption().empty())
      results << QString::fromStdString(button.Caption()) + "\t" + QString::fromStdString(button.Result());
  }
  QVERIFY(!results.isEmpty());

  // File > Save Results, answered in the save dialog with a file in the home.
  const QString saved = home_.filePath(group + ".txt");
  dialogs_.answers = {saved.toStdString()};
  dialogs_.asked.clear();
  QAction* save = FileItem("FileSaveResults");
  QVERIFY(save);
  QVERIFY(save->isEnabled());
  save->trigger();
  QTRY_VERIFY(QFileInfo::exists(saved));
  QCOMPARE(dialogs_.asked.size(), size_t{1});
  const QStringList lines = SavedLines(saved);
  const QString text = lines.join("\n");
  // "Corvex", the calculation's title and a blank line; the input lines and a blank line; the
  // results; a blank line, the column headings and the rows.
  QCOMPARE(lines.size(), 3 + inputLines + 1 + results.size() + 2 + c->detailRows);
  QCOMPARE(lines[0], QString("Corvex"));
  QCOMPARE(lines[1], QString::fromStdString(app_.Main().CalculationTitle.Text()));
  for (int k = 0; k < results.size(); ++k)
    QVERIFY2(lines[4 + inputLines + k] == results[k],
             qPrintable(QString("line %1: expected \"%2\", saved:\n%3").arg(4 + inputLines + k).arg(results[k], text)));
  QCOMPARE(lines.last(), lastPeriod + lastRow.join("\t"));
  // Every typed amount is in the input lines as the field shows it.
  const QStringList inputs = lines.mid(3, inputLines);
  for (const Input& input : c->inputs) {
    if (input.field < 0) continue;
    const QString shown = app_.Field(input.field)->text();
    QVERIFY2(inputs.join("\n").contains(shown), qPrintable(shown + " not in the input lines:\n" + text));
  }

  // File > Print Results into a PDF.
  const QString pdf = home_.filePath("printout.pdf");
  QFile::remove(pdf);
  QAction* print = FileItem("FilePrintResults");
  QVERIFY(print);
  QVERIFY(print->isEnabled());
  print->trigger();
  QTRY_VERIFY(QFileInfo::exists(pdf));
  QCOMPARE(PdfPageCount(pdf), pages);
  QString printed = pdfprinting::RunTool("pdftotext", {"-layout", pdf, "-"});
  // Each result's caption, then its text at the end of the same line.
  for (const QString& result : results) {
    const QStringList parts = result.split('\t');
    const QRegularExpression line(
        QRegularExpression::escape(parts[0]) + ".*\\s" + QRegularExpression::escape(parts[1].trimmed()) + "\\s*$",
        QRegularExpression::MultilineOption);
    QVERIFY2(line.match(printed).hasMatch(),
             qPrintable(parts.join(" ... ") + " not a line of the printout:\n" + printed));
  }
  QVERIFY2(printed.contains(QString("Page: 1 of %1").arg(pages)), qPrintable(printed));
  // The schedule's last row, its cells in order on one printed line.
  QStringList cells;
  for (const QString& cell : lastRow)
    if (!cell.isEmpty()) cells << QRegularExpression::escape(cell);
  const QRegularExpression row("(^|\\s)" + cells.join("\\s+") + "\\s*$", QRegularExpression::MultilineOption);
  QVERIFY2(row.match(printed).hasMatch(), qPrintable(lastRow.join(" | ") + " not a line of the printout:\n" + printed));
  app_.ShowDetails(false);
}

// The plain "C" locale ("," thousands, "." decimals) in English, whatever the machine's settings.
void CalculatorSessionTest::initMain() {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANGUAGE", "en");
}

QTEST_MAIN(CalculatorSessionTest)
#include "tst_calculatorsession.moc"
