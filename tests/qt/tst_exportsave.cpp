// Saving and copying in the real program: a loan calculated with its schedule, a rate table in
// the table editor and a shipped life table in the viewer. The File menu's spreadsheet command
// writes a workbook with the payment as a number; every text that leaves the program (saved text
// files, a copied result, copied and dragged rows) ends its lines with LF; and LibreOffice, in one
// soffice run, reads every saved file of the three: the spreadsheet's figures in their own
// columns as numbers, the word processor's schedule and table rows as rows of a table.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "calculatorcases.h"
#include "calculatordriver.h"
#include "dates/daynumbers.h"
#include "lifetables/wlifetable.h"
#include "platform/fakes.h"
#include "platform/services.h"
#include "qt/qtmenubar.h"
#include "support/workbook.h"
#include "tables/tablefile.h"
#include "tables/tablesfolder.h"
#include "tables/tablesprefs.h"
#include "tables/wvariableinterestedittable.h"
#include "temporaryhome.h"
#include "testpaths.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A figure as the program shows it ("1,234.56 €", "6.000 %"), read back; NaN for other text.
double Figure(QString text) {
  text.remove(',').remove(QString::fromUtf8("€")).remove('%');
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : qQNaN();
}

// A cell of a LibreOffice HTML export: its text and, for a spreadsheet's numeric cell, the value
// and the number format Calc shows it with (in Calc's own letters: "NNNN, D MMMM YYYY").
struct HtmlCell {
  QString text;
  bool numeric = false;
  double value = 0;
  QString format;
};
using HtmlRow = QVector<HtmlCell>;

QString Plain(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed(); }

// The rows of the tables in an HTML file that LibreOffice wrote, cell by cell.
QVector<HtmlRow> HtmlRows(const QString& html) {
  static const QRegularExpression row(R"(<tr[^>]*>(.*?)</tr>)", QRegularExpression::DotMatchesEverythingOption |
                                                                    QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression cell(R"(<td([^>]*)>(.*?)</td>)", QRegularExpression::DotMatchesEverythingOption |
                                                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression value(R"re(sdval="([^"]*)")re");
  static const QRegularExpression format(R"re(sdnum="[^";]*;[^";]*;([^"]*)")re");
  QVector<HtmlRow> rows;
  for (auto r = row.globalMatch(html); r.hasNext();) {
    HtmlRow cells;
    const QString inner = r.next().captured(1);
    for (auto c = cell.globalMatch(inner); c.hasNext();) {
      const auto m = c.next();
      HtmlCell out;
      out.text = Plain(m.captured(2));
      const auto v = value.match(m.captured(1));
      if (v.hasMatch()) {
        out.numeric = true;
        out.value = v.captured(1).toDouble();
        const auto f = format.match(m.captured(1));
        if (f.hasMatch()) out.format = Plain(f.captured(1));
      }
      cells << out;
    }
    rows << cells;
  }
  return rows;
}

QString Describe(const HtmlRow& row) {
  QStringList cells;
  for (const HtmlCell& c : row)
    cells << (c.numeric ? QString("[%1=%2 %3]").arg(c.text).arg(c.value).arg(c.format) : "\"" + c.text + "\"");
  return cells.join(" ");
}

// A date cell as Calc reads it: a whole number of days with a format that shows the month ("M"
// in the format letters of every language Calc speaks here; the day and year letters differ,
// "T" and "J" in German), outside its quoted texts.
bool IsDate(const HtmlCell& cell) {
  QString letters = cell.format;
  static const QRegularExpression quoted("\"[^\"]*\"");
  letters.remove(quoted);
  return cell.numeric && cell.value == std::floor(cell.value) && letters.contains('M');
}

// A figure of a schedule with the marks the rows may put before it ("+ 203.28", "> 1,000.00").
bool ShownFigure(const QString& shown, double& value) {
  static const QRegularExpression figure(R"(^(\+ |> )?-?[0-9][0-9,]*(\.[0-9]+)?$)");
  if (!figure.match(shown).hasMatch()) return false;
  QString digits = shown;
  digits.remove(QRegularExpression("^(\\+ |> )"));
  value = Figure(digits);
  return !qIsNaN(value);
}

int RowStartingWith(const QVector<HtmlRow>& rows, const QString& first) {
  for (int r = 0; r < rows.size(); ++r)
    if (!rows[r].isEmpty() && rows[r][0].text == first) return r;
  return -1;
}

// Converts `files` to HTML in folder `out` with soffice, in a profile of its own under the build
// folder that knows this version already, so that the first start skips the graphics tests it
// runs after an upgrade. The caches soffice makes at its first start, of the fonts it brings and
// of the extensions shared by the installation, go into that profile too: run as root, it would
// write them into the system's font cache and its own installation. `log` gets what soffice said;
// the test fails when it did not convert.
void ConvertToHtml(const QString& soffice, const QStringList& files, const QString& out, QString& log) {
  const QString profile = QString(CORVEX_BUILD_DIR) + "/libreoffice-profile";
  QDir().mkpath(profile + "/user");
  QFile fonts(profile + "/fonts.conf");
  if (!fonts.exists()) {
    QVERIFY(fonts.open(QIODevice::WriteOnly));
    // The first cache folder that can be written takes the caches fontconfig makes.
    fonts.write(QString(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>%1/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
)")
                    .arg(profile.toHtmlEscaped())
                    .toUtf8());
    fonts.close();
  }
  QFile seed(profile + "/user/registrymodifications.xcu");
  if (!seed.exists()) {
    QVERIFY(seed.open(QIODevice::WriteOnly));
    seed.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>99.9</value></prop></item>
</oor:items>
)");
    seed.close();
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("FONTCONFIG_FILE", fonts.fileName());
  process.setProcessEnvironment(environment);
  process.start(soffice, QStringList{"-env:UserInstallation=file://" + profile,
                                     "-env:UNO_SHARED_PACKAGES_CACHE=file://" + profile + "/shared-packages",
                                     "--headless", "--norestore", "--convert-to", "html", "--outdir", out} +
                             files);
  QVERIFY2(process.waitForFinished(180000), "soffice did not finish within three minutes");
  log = QString::fromLocal8Bit(process.readAll());
  QVERIFY2(process.exitCode() == 0, qPrintable(log));
}

// The HTML that ConvertToHtml wrote into `out` for the file named `stem`; empty, and the test
// failed, when there is none.
QString ConvertedHtml(const QString& out, const std::string& stem, const QString& log) {
  QFile file(out + "/" + QString::fromStdString(stem) + ".html");
  [&] { QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + " missing; soffice said:\n" + log)); }();
  return QString::fromUtf8(file.readAll());
}

}  // namespace

class ExportSaveTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void saveAsExcelDocumentWritesTheCalculatedLoan();
  void textLeavingTheProgramEndsItsLinesWithLf_data();
  void textLeavingTheProgramEndsItsLinesWithLf();
  void libreOfficeReadsEverySavedFile();
  void libreOfficeReadsMarkedScheduleFiguresAsNumbers();
  void libreOfficeReadsSavedDatesAsDates();

private:
  WMain& Main() { return driver_.Main(); }
  // An item of a menu as a person finds it when the menu opens.
  QAction* Item(const char* menu, const char* name) {
    QMenu* shown = driver_.Program().Menus().MenuOf(menu);
    if (!shown) return nullptr;
    emit shown->aboutToShow();
    return driver_.MenuAction(name);
  }
  QAction* FileItem(const char* name) { return Item("FileMenu", name); }
  // Chooses Select All, then Copy, in the front window.
  void SelectAllAndCopy() {
    for (const char* name : {"EditSelectAll", "EditCopy"}) {
      QAction* action = Item("EditMenu", name);
      QVERIFY2(action && action->isEnabled(), name);
      action->trigger();
    }
  }
  // Has save write the file of the kind at path, answering the save dialog with it.
  fs::path Saved(const std::function<void(int kind)>& save, int kind, const fs::path& path) {
    dialogs_.answers = {path};
    save(kind);
    return path;
  }
  // The rate table the editor shows: three periods from 1 January 2010.
  WVariableInterestEditTable& Editor();
  WLifeTable& Viewer();

  QTemporaryDir home_;
  calculator::Driver driver_;
  platform::FakeFileDialogs dialogs_;
  platform::FakeClipboard clipboard_;
  fs::path folder_;
};

void ExportSaveTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  QVERIFY(driver_.Start());
  platform::ServiceSet services = platform::InstalledServices();
  services.fileDialogs = &dialogs_;
  services.clipboard = &clipboard_;
  platform::InstallServices(services);
  folder_ = fs::path(home_.path().toStdString()) / "saved";
  fs::create_directories(folder_);

  // The worked example of a loan with its yearly schedule.
  const calculator::Case* loan = nullptr;
  for (const calculator::Case& c : calculator::Cases())
    if (std::string(c.group) == "loans") loan = &c;
  QVERIFY(loan);
  driver_.ChooseCalculation(loan->id);
  driver_.GiveAll(loan->inputs);
  QTRY_COMPARE_WITH_TIMEOUT(driver_.ResultText(0), QString::fromUtf8(loan->results[0]), 5000);
  driver_.ShowDetails(true);
  QTRY_COMPARE_WITH_TIMEOUT(Main().DetailField.ListCount(), loan->detailRows, 5000);
}

void ExportSaveTest::cleanupTestCase() { driver_.Quit(); }

WVariableInterestEditTable& ExportSaveTest::Editor() {
  TableEditorSlot& slot = driver_.Program().Application().TableEditor();
  if (WVariableInterestEditTable* open = slot.OpenEditor()) return *open;
  const auto tables = MTables::GetTablesFolderLocation(driver_.Program().Application().RateTables());
  [&] { QVERIFY(tables.has_value()); }();
  using MDates::DaynumberFromDayMonthYear;
  const std::vector<std::int32_t> days{0, DaynumberFromDayMonthYear(1, 1, 2010), DaynumberFromDayMonthYear(1, 7, 2010),
                                       DaynumberFromDayMonthYear(1, 1, 2011), DaynumberFromDayMonthYear(1, 1, 2013)};
  std::ofstream(*tables / "Loan Rates", std::ios::binary) << MTables::EncodeTable(days, {0.0, 2.5, 3.125, 4.0, 0.0});
  MTables::CurrentEditTableName(driver_.Program().Application().RateTables()) = "Loan Rates";
  slot.ShowEditor();
  WVariableInterestEditTable& editor = *slot.OpenEditor();
  [&] { QTRY_COMPARE(editor.EditTableList.ListCount(), 3); }();
  return editor;
}

WLifeTable& ExportSaveTest::Viewer() {
  WLifeTable& viewer =
      WLifeTable::ShowWindow(driver_.Program().Application().LifeTables(), driver_.Program().Application().Output(),
                             driver_.Program().Application().Prefs());
  [&] { QVERIFY(viewer.ListLifeTable.ListCount() > 100); }();
  return viewer;
}

void ExportSaveTest::saveAsExcelDocumentWritesTheCalculatedLoan() {
  WMain& w = Main();
  QVERIFY(w.cv->ResultsCalculated);
  QAction* excel = FileItem("FileSaveAsExcelDocument");
  QVERIFY(excel);
  QVERIFY(excel->isEnabled());
  const fs::path chosen = folder_ / "loan.xlsx";
  dialogs_.answers = {chosen};
  dialogs_.asked.clear();
  excel->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(dialogs_.asked.size(), size_t{1});
  QCOMPARE(QString::fromStdString(dialogs_.asked[0].proposedName), QString("Corvex Results.xlsx"));
  QCOMPARE(QString::fromStdString(dialogs_.asked[0].filterName), QString("Excel Workbook"));
  QVERIFY(fs::exists(chosen));

  workbook::Sheet sheet;
  std::string error;
  QVERIFY2(workbook::Read(chosen, sheet, error), error.c_str());
  QCOMPARE(QString::fromStdString(sheet.At("A1")->text), QString("Corvex"));
  const std::string caption = w.BevelButtonResult(0).Caption();
  for (int r = 1; r <= sheet.rows; ++r) {
    const workbook::Cell* a = sheet.At("A" + std::to_string(r));
    if (a == nullptr || a->text != caption) continue;
    const workbook::Cell* payment = sheet.At("B" + std::to_string(r));
    QVERIFY(payment);
    QCOMPARE(payment->kind, workbook::Cell::Number);
    QCOMPARE(payment->number, Figure(QString::fromStdString(w.BevelButtonResult(0).Result())));
    // The payment is shown as "599.55 €": two decimals, no thousands, the currency after it.
    QCOMPARE(QString::fromStdString(payment->format), QString::fromStdString("0.00\"" + w.cv->CurString + "\""));
    // The folder of the file chosen is where the next spreadsheet save opens.
    dialogs_.asked.clear();
    excel->trigger();
    QCOMPARE(QString::fromStdString(dialogs_.asked.at(0).folder), QString::fromStdString(folder_.string()));
    return;
  }
  QFAIL(qPrintable(QString("no row captioned %1").arg(QString::fromStdString(caption))));
}

void ExportSaveTest::textLeavingTheProgramEndsItsLinesWithLf_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<int>("lines");
  // The number of lines; -1: more than one.
  const int schedule = Main().DetailField.ListCount();
  const int ages = Viewer().ListLifeTable.ListCount();
  QTest::newRow("saved results") << "saved results" << -1;
  QTest::newRow("saved rate table") << "saved rate table" << 5;
  QTest::newRow("saved life table") << "saved life table" << ages + 6;
  QTest::newRow("copied result") << "copied result" << 0;
  QTest::newRow("copied details rows") << "copied details rows" << schedule;
  QTest::newRow("dragged details rows") << "dragged details rows" << schedule;
  QTest::newRow("copied rate table rows") << "copied rate table rows" << 3;
  QTest::newRow("dragged rate table rows") << "dragged rate table rows" << 3;
  QTest::newRow("copied life table rows") << "copied life table rows" << ages;
}

void ExportSaveTest::textLeavingTheProgramEndsItsLinesWithLf() {
  QFETCH(QString, what);
  QFETCH(int, lines);
  WMain& w = Main();
  clipboard_.text.clear();
  const std::map<QString, std::function<std::string()>> produce{
      {"saved results", [&] { return ReadAll(Saved([&](int k) { w.SaveDetails(k); }, 0, folder_ / "r.txt")); }},
      {"saved rate table",
       [&] { return ReadAll(Saved([&](int k) { Editor().SaveTable(k); }, 0, folder_ / "rates.txt")); }},
      {"saved life table",
       [&] { return ReadAll(Saved([&](int k) { Viewer().SaveTable(k); }, 0, folder_ / "life.txt")); }},
      {"copied result",
       [&] {
         w.ClipboardCopy(true, 0);
         return clipboard_.text;
       }},
      {"copied details rows",
       [&] {
         w.DetailField.SelectAll();
         w.DetailField.EditCopy();
         return clipboard_.text;
       }},
      {"dragged details rows",
       [&] {
         w.DetailField.SelectAll();
         platform::DragItem item;
         w.DetailField.DragRow(item, 0);
         return item.text;
       }},
      {"copied rate table rows",
       [&] {
         Editor().Show();
         SelectAllAndCopy();
         return clipboard_.text;
       }},
      {"dragged rate table rows",
       [&] {
         for (int r = 0; r < Editor().EditTableList.ListCount(); ++r) Editor().EditTableList.SetSelected(r, true);
         platform::DragItem item;
         Editor().EditTableList.DragRow(item, 0);
         return item.text;
       }},
      {"copied life table rows",
       [&] {
         Viewer();
         SelectAllAndCopy();
         return clipboard_.text;
       }},
  };
  const std::string text = produce.at(what)();
  if (QTest::currentTestFailed()) return;
  QVERIFY2(!text.empty(), qPrintable(what));
  QVERIFY2(text.find('\r') == std::string::npos, qPrintable(what + ": " + QString::fromStdString(text).left(300)));
  const auto ends = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  if (lines == 0) {
    QCOMPARE(ends, 0);
  } else {
    QCOMPARE(text.back(), '\n');
    if (lines > 0) {
      QCOMPARE(ends, lines);
    } else {
      QVERIFY2(ends > 1, qPrintable(QString("%1 lines").arg(ends)));
    }
  }
}

// Every kind of file of the loan, the rate table and the life table, converted to HTML by one
// soffice run with a profile of its own under the build folder.
void ExportSaveTest::libreOfficeReadsEverySavedFile() {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  QVERIFY2(!soffice.isEmpty(), "soffice is missing: scripts/install-deps.sh installs LibreOffice Calc and Writer");
  WMain& w = Main();
  const fs::path files = folder_ / "libreoffice";
  fs::create_directories(files);
  const std::vector<std::pair<std::string, std::function<void(int)>>> producers{
      {"loan", [&](int k) { w.SaveDetails(k); }},
      {"rates", [&](int k) { Editor().SaveTable(k); }},
      {"life", [&](int k) { Viewer().SaveTable(k); }},
  };
  QStringList arguments;
  for (const auto& [name, save] : producers) {
    for (const auto& [kind, extension] :
         std::vector<std::pair<int, std::string>>{{0, ".txt"}, {1, ".xlsx"}, {2, ".rtf"}}) {
      const fs::path file = Saved(save, kind, files / (name + "-" + std::to_string(kind) + extension));
      QVERIFY2(fs::exists(file), file.c_str());
      arguments << QString::fromStdString(file.string());
    }
  }
  const QString out = QString::fromStdString((files / "html").string());
  QString log;
  ConvertToHtml(soffice, arguments, out, log);
  if (QTest::currentTestFailed()) return;
  auto html = [&](const std::string& stem) { return ConvertedHtml(out, stem, log); };

  // The loan as a spreadsheet: the payment a number beside its caption; below the headings one
  // row per schedule row, each figure a number in its own column.
  {
    const QVector<HtmlRow> rows = HtmlRows(html("loan-1"));
    if (QTest::currentTestFailed()) return;
    const int payment = RowStartingWith(rows, QString::fromStdString(w.BevelButtonResult(0).Caption()));
    QVERIFY(payment >= 0);
    QVERIFY2(rows[payment].size() >= 2 && rows[payment][1].numeric, qPrintable(Describe(rows[payment])));
    QCOMPARE(rows[payment][1].value, Figure(QString::fromStdString(w.BevelButtonResult(0).Result())));
    const DetailTable& list = w.DetailField;
    const int heading = RowStartingWith(rows, "Year");
    QVERIFY(heading > payment);
    QVERIFY(rows.size() >= heading + 1 + list.ListCount());
    for (int r = 0; r < list.ListCount(); ++r) {
      const HtmlRow& row = rows[heading + 1 + r];
      QVERIFY2(row.size() >= list.ColumnCount() + 1, qPrintable(Describe(row)));
      // The year as the details show it, then the date.
      const QString year = QString::fromStdString(w.DetailPeriodsDates.Cell(r, 1));
      QVERIFY2(row[0].numeric && row[0].value == Figure(year), qPrintable(year + ": " + Describe(row)));
      QVERIFY2(row[1].numeric, qPrintable("the date is a date: " + Describe(row)));
      for (int c = 1; c < list.ColumnCount(); ++c) {
        const QString shown = QString::fromStdString(list.Cell(r, c));
        if (shown.isEmpty()) continue;
        QVERIFY2(row[c + 1].numeric && qAbs(row[c + 1].value - Figure(shown)) < 1e-9,
                 qPrintable(QString("column %1 shows %2: %3").arg(c).arg(shown, Describe(row))));
      }
    }
  }
  // The rate table and the life table as spreadsheets: every figure of every row a number.
  {
    const QVector<HtmlRow> rows = HtmlRows(html("rates-1"));
    const int heading = RowStartingWith(rows, "Period");
    QVERIFY(heading >= 0);
    QCOMPARE(rows.size(), heading + 1 + 3);
    for (int r = heading + 1; r < rows.size(); ++r)
      for (int c = 0; c < 5; ++c) QVERIFY2(rows[r][c].numeric, qPrintable(Describe(rows[r])));
    QCOMPARE(rows.last()[4].value, 4.0);
  }
  {
    const WLifeTable& viewer = Viewer();
    const QVector<HtmlRow> rows = HtmlRows(html("life-1"));
    const int heading = RowStartingWith(rows, "Age");
    QVERIFY(heading >= 0);
    QCOMPARE(rows.size(), heading + 1 + viewer.ListLifeTable.ListCount());
    for (int r = 0; r < viewer.ListLifeTable.ListCount(); ++r) {
      const HtmlRow& row = rows[heading + 1 + r];
      for (int c = 1; c < 7; ++c) {
        const QString shown = QString::fromStdString(viewer.ListLifeTable.Cell(r, c));
        QVERIFY2(row[c].numeric && qAbs(row[c].value - Figure(shown)) < 1e-9,
                 qPrintable(QString("age row %1 column %2 shows %3: %4").arg(r).arg(c).arg(shown, Describe(row))));
      }
    }
  }
  // The word-processor documents: the schedule and the tables are tables whose first row holds
  // the headings, with one row per line; the text before them is not in a table.
  struct Document {
    std::string stem;
    QStringList headings;
    int rows;
  };
  const DetailTable& list = w.DetailField;
  const std::vector<Document> documents{
      {"loan-2", {"Year", "Date", QString::fromStdString(list.Heading(1))}, list.ListCount()},
      {"rates-2", {"Period", "From", "to"}, 3},
      {"life-2", {"Age", "lx", "dx"}, Viewer().ListLifeTable.ListCount()},
  };
  for (const Document& d : documents) {
    const QString text = html(d.stem);
    QCOMPARE(text.count(QRegularExpression("<table[ >]")), 1);
    const QVector<HtmlRow> rows = HtmlRows(text);
    QCOMPARE(rows.size(), d.rows + 1);
    for (int c = 0; c < d.headings.size(); ++c) QCOMPARE(rows[0][c].text, d.headings[c]);
    QVERIFY(text.indexOf("Corvex") < text.indexOf("<table"));
  }
  const QVector<HtmlRow> loanDocument = HtmlRows(html("loan-2"));
  const int last = list.ListCount() - 1;
  QCOMPARE(loanDocument.last()[2].text, QString::fromStdString(list.Cell(last, 1)));
  // The text files: Writer reads one line per line of the file.
  for (const char* stem : {"loan-0", "rates-0", "life-0"}) {
    const std::string saved = ReadAll(files / (std::string(stem) + ".txt"));
    const auto lines = std::count(saved.begin(), saved.end(), '\n');
    const QString text = html(stem);
    static const QRegularExpression paragraph(R"(<(p|pre)[ >](.*?)</\1>)",
                                              QRegularExpression::DotMatchesEverythingOption);
    int read = 0;
    for (auto m = paragraph.globalMatch(text); m.hasNext();) {
      const auto match = m.next();
      read += match.captured(1) == "pre"
                  ? static_cast<int>(QTextDocumentFragment::fromHtml("<pre>" + match.captured(2) + "</pre>")
                                         .toPlainText()
                                         .split('\n')
                                         .size())
                  : 1;
    }
    QVERIFY2(read == lines, qPrintable(QString("%1: %2 lines saved, %3 read").arg(stem).arg(lines).arg(read)));
  }
}

// The schedules whose rows carry marks, an advance or a residual: the extra-principal loan (every
// payment with an extra payment shows "+ " before it), the equipment lease and the credit card,
// each saved as a workbook; Calc reads every cell that shows a figure as that number.
void ExportSaveTest::libreOfficeReadsMarkedScheduleFiguresAsNumbers() {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  QVERIFY2(!soffice.isEmpty(), "soffice is missing: scripts/install-deps.sh installs LibreOffice Calc and Writer");
  WMain& w = Main();
  const fs::path files = folder_ / "marked";
  fs::create_directories(files);
  struct SavedSchedule {
    std::string stem;
    std::vector<std::vector<std::string>> shown;  // per row: period, date, then columns 1 on
  };
  std::vector<SavedSchedule> saved;
  for (const char* group : {"loans: extra principal payments", "loans: equipment lease", "loans: credit cards"}) {
    const calculator::Case* c = nullptr;
    for (const calculator::Case& k : calculator::Cases())
      if (std::string(k.group) == group) c = &k;
    QVERIFY2(c, group);
    // The earlier cases leave the editor and the viewer in front: they close, as a person closes
    // them, and the main window comes to the front.
    if (WVariableInterestEditTable* editor = driver_.Program().Application().TableEditor().OpenEditor())
      editor->Close();
    Viewer().Close();
    QCoreApplication::processEvents();
    driver_.ActivateWindow();
    driver_.ChooseCalculation(c->id);
    if (QTest::currentTestFailed()) return;
    driver_.GiveAll(c->inputs);
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE_WITH_TIMEOUT(driver_.ResultText(0), QString::fromUtf8(c->results[0]), 5000);
    driver_.ShowDetails(true);
    QTRY_COMPARE_WITH_TIMEOUT(w.DetailField.ListCount(), c->detailRows, 5000);
    SavedSchedule s{"marked-" + std::to_string(c->id), {}};
    for (int r = 0; r < w.DetailField.ListCount(); ++r) {
      std::vector<std::string> row{w.DetailPeriodsDates.Cell(r, 1), w.DetailPeriodsDates.Cell(r, 0)};
      for (int col = 1; col < w.DetailField.ColumnCount(); ++col) row.push_back(w.DetailField.Cell(r, col));
      s.shown.push_back(std::move(row));
    }
    const fs::path file = this->Saved([&](int k) { w.SaveDetails(k); }, 1, files / (s.stem + ".xlsx"));
    QVERIFY2(fs::exists(file), file.c_str());
    saved.push_back(std::move(s));
  }
  const QString out = QString::fromStdString((files / "html").string());
  QStringList arguments;
  for (const SavedSchedule& s : saved) arguments << QString::fromStdString((files / (s.stem + ".xlsx")).string());
  QString log;
  ConvertToHtml(soffice, arguments, out, log);
  if (QTest::currentTestFailed()) return;
  for (const SavedSchedule& s : saved) {
    const QVector<HtmlRow> rows = HtmlRows(ConvertedHtml(out, s.stem, log));
    if (QTest::currentTestFailed()) return;
    // The schedule's rows are the last rows of the sheet.
    QVERIFY2(rows.size() >= static_cast<int>(s.shown.size()), s.stem.c_str());
    const int first = rows.size() - static_cast<int>(s.shown.size());
    int figures = 0;
    for (std::size_t r = 0; r < s.shown.size(); ++r) {
      const HtmlRow& row = rows[first + static_cast<int>(r)];
      // The date (cell 1) is a date cell; every other cell that shows a figure is that number.
      for (std::size_t c = 0; c < s.shown[r].size(); ++c) {
        const QString shown = QString::fromStdString(s.shown[r][c]);
        double value = 0;
        if (c == 1 || !ShownFigure(shown, value)) continue;
        ++figures;
        QVERIFY2(static_cast<int>(c) < row.size() && row[static_cast<int>(c)].numeric &&
                     qAbs(row[static_cast<int>(c)].value - value) < 1e-9,
                 qPrintable(QString("%1 row %2 cell %3 shows %4: %5")
                                .arg(QString::fromStdString(s.stem))
                                .arg(r)
                                .arg(c)
                                .arg(shown, Describe(row))));
      }
    }
    QVERIFY2(figures > static_cast<int>(s.shown.size()),
             qPrintable(QString::fromStdString(s.stem) + ": too few figures"));
  }
}

// The dates of the date calculations saved as workbooks: the term date in figures and in words,
// the date series' end date in words and the bank holidays of a year, listed in words. Calc reads
// each as a date (a whole number of days with a date format) that it shows as the window does.
void ExportSaveTest::libreOfficeReadsSavedDatesAsDates() {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  QVERIFY2(!soffice.isEmpty(), "soffice is missing: scripts/install-deps.sh installs LibreOffice Calc and Writer");
  WMain& w = Main();
  const fs::path files = folder_ / "dates";
  fs::create_directories(files);
  if (WVariableInterestEditTable* editor = driver_.Program().Application().TableEditor().OpenEditor()) editor->Close();
  Viewer().Close();
  QCoreApplication::processEvents();
  driver_.ActivateWindow();

  // A result date: the caption of its button, the text it shows and its day in the spreadsheet's
  // count (1 January 1900 is day 1, with the spreadsheet's 29 February 1900).
  struct ShownDate {
    QString caption, text;
    double serial;
  };
  struct SavedResults {
    std::string stem;
    std::vector<ShownDate> results;
  };
  std::vector<SavedResults> saved;
  auto calculate = [&](const char* group) -> const calculator::Case* {
    const calculator::Case* c = nullptr;
    for (const calculator::Case& k : calculator::Cases())
      if (std::string(k.group) == group) c = &k;
    [&] { QVERIFY2(c, group); }();
    if (c == nullptr) return nullptr;
    driver_.ChooseCalculation(c->id);
    driver_.GiveAll(c->inputs);
    [&] { QTRY_COMPARE_WITH_TIMEOUT(driver_.ResultText(0), QString::fromUtf8(c->results[0]), 5000); }();
    return c;
  };
  auto caption = [&](int k) { return QString::fromStdString(w.BevelButtonResult(k).Caption()); };
  auto save = [&](const std::string& stem) {
    const fs::path file = this->Saved([&](int k) { w.SaveDetails(k); }, 1, files / (stem + ".xlsx"));
    QVERIFY2(fs::exists(file), file.c_str());
  };

  // 29 February 2008 and 22 March 2009.
  QVERIFY(calculate("dates: term date"));
  if (QTest::currentTestFailed()) return;
  saved.push_back({"term", {{caption(0), driver_.ResultText(0), 39507}, {caption(1), driver_.ResultText(1), 39507}}});
  save("term");
  QVERIFY(calculate("dates: date series"));
  if (QTest::currentTestFailed()) return;
  saved.push_back({"series", {{caption(0), driver_.ResultText(0), 39894}}});
  save("series");

  driver_.ChooseCalculation(Calc::BankHolidays);
  driver_.GiveAll({calculator::Pick("PopupHolidayCountry", "Italy"), calculator::Type(1, "2024")});
  if (QTest::currentTestFailed()) return;
  driver_.ShowDetails(true);
  QTRY_VERIFY_WITH_TIMEOUT(w.DetailField.ListCount() > 5, 5000);
  QTRY_COMPARE(QString::fromStdString(w.DetailField.Cell(0, 0)), QString("Monday, 1 January 2024"));
  std::vector<QString> holidays;
  for (int r = 0; r < w.DetailField.ListCount(); ++r)
    holidays.push_back(QString::fromStdString(w.DetailField.Cell(r, 0)));
  const QString countryCaption = QString::fromStdString(w.LabelInput(0).Text());
  const QString yearCaption = QString::fromStdString(w.LabelInput(1).Text());
  save("holidays");
  if (QTest::currentTestFailed()) return;

  const QString out = QString::fromStdString((files / "html").string());
  QStringList arguments;
  for (const char* stem : {"term", "series", "holidays"})
    arguments << QString::fromStdString((files / (std::string(stem) + ".xlsx")).string());
  QString log;
  ConvertToHtml(soffice, arguments, out, log);
  if (QTest::currentTestFailed()) return;
  auto rowsOf = [&](const std::string& stem) { return HtmlRows(ConvertedHtml(out, stem, log)); };

  for (const SavedResults& s : saved) {
    const QVector<HtmlRow> rows = rowsOf(s.stem);
    if (QTest::currentTestFailed()) return;
    for (const ShownDate& d : s.results) {
      const int r = RowStartingWith(rows, d.caption);
      QVERIFY2(r >= 0, qPrintable(QString::fromStdString(s.stem) + ": no row " + d.caption));
      const HtmlRow& row = rows[r];
      QVERIFY2(row.size() >= 2 && IsDate(row[1]) && row[1].value == d.serial && row[1].text == d.text,
               qPrintable(QString("%1: %2 shows %3 (day %4): %5")
                              .arg(QString::fromStdString(s.stem), d.caption, d.text)
                              .arg(d.serial)
                              .arg(Describe(row))));
    }
  }
  // The list names its country and year; every holiday is a date, the first New Year's Day.
  const QVector<HtmlRow> rows = rowsOf("holidays");
  if (QTest::currentTestFailed()) return;
  const int country = RowStartingWith(rows, countryCaption);
  QVERIFY(country >= 0);
  QCOMPARE(rows[country].value(1).text, QString("Italy"));
  const HtmlRow& year = rows.value(RowStartingWith(rows, yearCaption));
  QVERIFY2(year.size() >= 2 && year[1].numeric && year[1].value == 2024 && year[1].text == "2024",
           qPrintable(Describe(year)));
  QVERIFY(rows.size() >= static_cast<int>(holidays.size()));
  const int first = rows.size() - static_cast<int>(holidays.size());
  QCOMPARE(rows[first].value(0).value, 45292.0);
  for (std::size_t k = 0; k < holidays.size(); ++k) {
    const HtmlRow& row = rows[first + static_cast<int>(k)];
    QVERIFY2(!row.isEmpty() && IsDate(row[0]) && row[0].text == holidays[k],
             qPrintable(QString("holiday %1 shows %2: %3").arg(k).arg(holidays[k], Describe(row))));
  }
}

QTEST_MAIN(ExportSaveTest)
#include "tst_exportsave.moc"
