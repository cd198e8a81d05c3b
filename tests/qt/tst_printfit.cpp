// Every text a printout draws keeps to its place in the interface language: the program runs in
// one language per process (ctest runs it in all five, as the language-fit test), prints the
// results and the schedule of every calculation, the rate-table editor's table and the
// life-table viewer's table through the Qt printer graphics into a PDF, and records each text as
// it is drawn, measured in the font it is drawn with (the fonts the page is printed in: Lucida
// Grande is not installed, and fontconfig gives DejaVu Sans, fonts-dejavu-core, in its place).
// No two texts drawn side by side may overlap, and no text may run past the 500-point text
// block. Each fault names the printout, the page, the texts and the points they overlap, as in
//   "Dutch, Annuity, page 1: "Totaal betaald" runs 7.3 pt into "Toekomstige waarde"".
// CORVEX_FIT_SHOTS names a folder in which the PDFs are kept, to look at them, each with a list
// of the texts drawn (sheet, x, baseline, width, size in pixels, text).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/calculationmenu.h"
#include "calculatorcases.h"
#include "calculatordriver.h"
#include "dates/dateglobals.h"
#include "fitlanguage.h"
#include "lifetables/wlifetable.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/printing/printstyles.h"
#include "pdfprinting.h"
#include "qt/qtprinting.h"
#include "tables/wvariableinterestedittable.h"
#include "temporaryhome.h"
#include "widgets/mprinting.h"
#include "widgets/printjob.h"

using fitlanguage::Language;

namespace {

// One text as the printout drew it, in device pixels: x is where it starts, y its baseline.
struct DrawnText {
  int sheet;
  QString text;
  int x, y, width, size;
};

// The printer graphics of a job, recording every text they draw with its width in the font it
// is drawn in.
class RecordingPrinter : public MPrinting::Graphics {
public:
  RecordingPrinter(std::unique_ptr<qtui::QtPrinterGraphics> printer, std::vector<DrawnText>& drawn)
      : printer_(std::move(printer)), drawn_(drawn) {}
  void SetTextFont(const std::string& name) override { printer_->SetTextFont(name); }
  void SetTextSize(std::int32_t pixels) override {
    size_ = pixels;
    printer_->SetTextSize(pixels);
  }
  void SetBold(bool bold) override { printer_->SetBold(bold); }
  std::int32_t StringWidth(const std::string& text) override { return printer_->StringWidth(text); }
  void DrawString(const std::string& text, std::int32_t x, std::int32_t y) override {
    drawn_.push_back({sheet_, QString::fromStdString(text), x, y, printer_->StringWidth(text), size_});
    printer_->DrawString(text, x, y);
  }
  void SetPenHeight(std::int32_t pixels) override { printer_->SetPenHeight(pixels); }
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    printer_->DrawLine(x1, y1, x2, y2);
  }
  void NextPage() override {
    ++sheet_;
    printer_->NextPage();
  }

private:
  std::unique_ptr<qtui::QtPrinterGraphics> printer_;
  std::vector<DrawnText>& drawn_;
  int sheet_ = 1;
  std::int32_t size_ = 12;
};

// The print dialog confirmed at once: A4 with half-inch margins at the printers' resolution,
// into a PDF file, the first kPages pages of the printout.
class RecordingPrinting : public MPrinting::PrintingSystem {
public:
  static constexpr int kPages = 4;
  QString file;
  std::vector<DrawnText> drawn;

  static std::unique_ptr<QPrinter> Printer(const QString& file = {}) { return pdfprinting::PdfPrinting::Printer(file); }
  bool PageSetupDialog(MPrinting::PrinterSetup& setup) override {
    setup = qtui::QtPrintingSystem::SetupOf(*Printer());
    return true;
  }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    auto g = std::make_unique<RecordingPrinter>(std::make_unique<qtui::QtPrinterGraphics>(Printer(file)), drawn);
    g->LastPage = kPages;
    return g;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override {
    return qtui::QtPrintingSystem::SetupOf(*Printer());
  }
};

// Texts closer than this, in points, read as one: a notation's subscript stands this far right of
// its symbol.
constexpr double kLeastGap = 1;

// The faults of one printout: texts that overlap a text beside them, and texts that leave the
// text block. Two texts stand side by side when their heights, from baseline up by the text size,
// share a part.
QStringList Faults(const std::vector<DrawnText>& drawn, const QString& name) {
  const MPrinting::PrintPage page(qtui::QtPrintingSystem::SetupOf(*RecordingPrinting::Printer()));
  const double scale = page.scale;
  const int left = page.marginLeft * page.scale, right = page.marginRight * page.scale;
  const QString language = Language().name;
  auto where = [&](const DrawnText& t) { return QString("%1, %2, page %3: ").arg(language, name).arg(t.sheet); };
  auto points = [&](int pixels) { return QString::number(pixels / scale, 'f', 1); };
  QStringList faults;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const DrawnText& a = drawn[i];
    if (a.text.trimmed().isEmpty()) continue;
    if (a.x + a.width > right)
      faults << where(a) + QString("\"%1\" runs %2 pt past the right edge of the text block")
                               .arg(a.text, points(a.x + a.width - right));
    if (a.x < left)
      faults << where(a) + QString("\"%1\" starts %2 pt left of the text block").arg(a.text, points(left - a.x));
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      const DrawnText& b = drawn[j];
      if (b.sheet != a.sheet || b.text.trimmed().isEmpty()) continue;
      if (b.y - b.size >= a.y || a.y - a.size >= b.y) continue;
      const DrawnText& first = a.x <= b.x ? a : b;
      const DrawnText& second = a.x <= b.x ? b : a;
      const int gap = second.x - (first.x + first.width);
      if (gap >= kLeastGap * scale) continue;
      faults << where(a) + QString("\"%1\" runs %2 pt into \"%3\"").arg(first.text, points(-gap), second.text);
    }
  }
  return faults;
}

// An example's date, day first, as typed in the order and with the separator of the country of
// the run.
QString DateHere(const QString& keys) {
  const QStringList parts = keys.split(QRegularExpression("[./-]"));
  if (parts.size() != 3) return keys;
  const auto& fields = MGlobalsAndConstants::gSystemDateFields;
  QStringList ordered;
  for (size_t k = 1; k <= 3; ++k) ordered << (fields[k] == "dd" ? parts[0] : fields[k] == "mm" ? parts[1] : parts[2]);
  return ordered.join(QString::fromStdString(fields[0]));
}

// The schedule of the bank holidays needs a country: the pop-up's second row.
constexpr const char* kHolidayCountry = "PopupHolidayCountry";
// Calculations with a details list that no calculation fills (they bind no schedule): their
// printout has no schedule.
const std::set<std::int32_t> kWithoutRows = {Calc::Time, Calc::EquivalentRates, Calc::BSImpliedVolatility};

}  // namespace

class PrintFitTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void theMeasureCatchesEachKindOfFault();
  void everyCalculationsResultsAndSchedule();
  void theRateTableEditorsPrintout();
  void theLifeTableViewersPrintout();

private:
  // Runs a print command into a fresh PDF and returns the faults of what it drew.
  QStringList Print(const QString& name, const std::function<void()>& print);
  static void ExpectNone(QStringList faults);

  QTemporaryDir home_;
  calculator::Driver app_;
  RecordingPrinting printing_;
  QString folder_;
  int printouts_ = 0;
  // The printouts that go on to a second page.
  int continued_ = 0;
};

void PrintFitTest::ExpectNone(QStringList faults) {
  faults.removeDuplicates();
  for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
  QVERIFY2(faults.isEmpty(),
           qPrintable(QString("%1 texts do not keep to their place (listed above)").arg(faults.size())));
}

void PrintFitTest::initTestCase() {
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  const QFontInfo font{QFont(kPrintFont)};
  QVERIFY2(font.family() == "DejaVu Sans", qPrintable("the printout's font is " + font.family() + ", not DejaVu Sans"));
  folder_ = qEnvironmentVariable("CORVEX_FIT_SHOTS");
  if (folder_.isEmpty()) folder_ = home_.path();
  QVERIFY(app_.Start());
  // The layout is what is measured, not the waits for more keys before a calculation and its
  // schedule: they are cut short, to keep the test quick.
  app_.Main().TimerWaitForMoreInput.SetPeriod(1);
  app_.Main().WaitDetailCalculate.SetPeriod(1);
  MPrinting::InstallPrintingSystem(&printing_);
  app_.Program().Application().Output().pageSetup.reset();
}

void PrintFitTest::cleanupTestCase() {
  MPrinting::InstallPrintingSystem(nullptr);
  app_.Quit();
}

QStringList PrintFitTest::Print(const QString& name, const std::function<void()>& print) {
  QString file = QString(Language().name) + " " + name;
  file.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
  printing_.file = folder_ + "/" + file + ".pdf";
  printing_.drawn.clear();
  print();
  ++printouts_;
  if (!printing_.drawn.empty() && printing_.drawn.back().sheet > 1) ++continued_;
  // With the PDFs kept, what was drawn too: a line per text.
  if (!qEnvironmentVariableIsEmpty("CORVEX_FIT_SHOTS")) {
    QFile list(folder_ + "/" + file + ".txt");
    if (list.open(QIODevice::WriteOnly | QIODevice::Text)) {
      QTextStream out(&list);
      for (const DrawnText& t : printing_.drawn)
        out << t.sheet << ' ' << t.x << ' ' << t.y << ' ' << t.width << ' ' << t.size << ' ' << t.text << '\n';
    }
  }
  if (printing_.drawn.empty()) return {QString("%1, %2: nothing printed").arg(Language().name, name)};
  return Faults(printing_.drawn, name);
}

// A printout with one fault of each kind, and texts that keep their distance.
void PrintFitTest::theMeasureCatchesEachKindOfFault() {
  QStringList faults = Print("measure", [] {
    std::optional<MPrinting::PrinterSetup> setup = qtui::QtPrintingSystem::SetupOf(*RecordingPrinting::Printer());
    MPrinting::RunPrintJob(setup, [](MPrinting::PrintPage& page, MPrinting::Graphics& g, bool) {
      page.SetPrintTextProperties(g, kPrintFont, 9, true);
      page.SetPrintColumns(80, 80, 80, 80, 160);
      page.PrintText(g, "Beside", 0, false, 0);
      page.PrintText(g, "Apart", 2, true, 1);
      page.PrintText(g, "Its neighbour", 1, true, 0);
      page.PrintText(g, "A heading far too wide", 2, true, 1);
      page.PrintText(g, "Before the margin", 0, true, 1);
      page.PrintText(g, "Past the edge", 10, false, 1);
    });
  });
  const QString all = faults.join('\n');
  for (const char* expected :
       {"measure, page 1: \"Its neighbour\" runs", "\"Before the margin\" starts", "\"Past the edge\" runs"})
    QVERIFY2(all.contains(expected), qPrintable(QString("missing: %1 in\n%2").arg(expected, all)));
  QVERIFY2(!all.contains("Beside") && !all.contains("Apart"), qPrintable(all));
  QCOMPARE(faults.size(), 3);
}

// Each calculation with the details shown, its example's numbers typed where the calculator's
// cases have some, and with dates in place of periods where it has them.
void PrintFitTest::everyCalculationsResultsAndSchedule() {
  WMain& w = app_.Main();
  app_.ChooseCalculation(Calc::Amortization);
  app_.ShowDetails(true);
  QStringList faults;
  int schedules = 0;
  auto print = [&](const QString& name) {
    if (details::DetailLayout(w) && !kWithoutRows.count(w.values->Calculation)) {
      QTRY_VERIFY_WITH_TIMEOUT(w.DetailField.ListCount() > 0, 5000);
      QTRY_VERIFY_WITH_TIMEOUT(!app_.WidgetOf(w.ProgressBarCalculating)->isVisible(), 5000);
    }
    QCoreApplication::processEvents();
    faults << Print(name, [&] { w.PrintResults(); });
    // In English every heading fits its column: the schedule's headings print as they always
    // did, each whole on the line of the headings, at the size of the "Details" heading.
    if (QByteArray(Language().code) != "en" || w.DetailField.ListCount() == 0 || !w.values->DetailShown) return;
    const auto details = std::find_if(printing_.drawn.begin(), printing_.drawn.end(),
                                      [](const DrawnText& t) { return t.text == "Details"; });
    if (details == printing_.drawn.end()) {
      faults << name + ": no \"Details\" heading";
      return;
    }
    const int headings = details->y + details->size * 3 / 2;
    const int first = w.cv->CanShowPeriodsDates ? 1 : 0;
    for (int k = first; k < w.DetailField.ColumnCount(); ++k) {
      const QString heading = QString::fromStdString(w.DetailField.Heading(k));
      if (std::none_of(printing_.drawn.begin(), printing_.drawn.end(), [&](const DrawnText& t) {
            return t.text == heading && t.y == headings && t.size == details->size;
          }))
        faults << QString("%1: the heading \"%2\" is not whole on the line of the headings").arg(name, heading);
    }
  };
  for (std::int32_t id : MCalculationMenu::CalculationOrder()) {
    app_.ChooseCalculation(id);
    const QString name = QString::fromStdString(MCalculationMenu::ItemNameOf(id));
    for (const calculator::Case& c : calculator::Cases()) {
      if (c.id != id) continue;
      for (const calculator::Input& input : c.inputs) {
        if (input.field >= 0) app_.Give(calculator::Type(input.field, qPrintable(fitlanguage::TypedHere(input.keys))));
        if (input.date >= 0) app_.Give(calculator::TypeDate(input.date, qPrintable(DateHere(input.keys))));
      }
      if (*c.results[0]) QTRY_VERIFY_WITH_TIMEOUT(!app_.ResultText(0).isEmpty(), 5000);
      break;
    }
    if (id == Calc::BankHolidays) {
      app_.Give(calculator::Type(1, "2024"));
      QComboBox* countries = app_.Popup(kHolidayCountry);
      QVERIFY(countries && countries->count() > 1);
      app_.Give(calculator::Pick(kHolidayCountry, qPrintable(countries->itemText(1))));
    }
    print(name);
    if (!details::DetailLayout(w)) continue;
    ++schedules;
    // Dates in place of periods change the first column's heading where the table's own columns
    // print; the periods-and-dates layout prints both in any case.
    if (w.cv->CanShowPeriodsDates) continue;
    const auto before = w.cv->ShowPeriodsDates;
    w.EditShowPeriodsDates();
    if (w.cv->ShowPeriodsDates != before) {
      print(name + " (dates)");
      w.EditShowPeriodsDates();
    }
  }
  app_.ShowDetails(false);
  qInfo("%d printouts, %d of them with a schedule, %d of more than one page", printouts_, schedules, continued_);
  QVERIFY(schedules >= 33);
  // The headings of continued pages are measured too.
  QVERIFY(continued_ >= 5);
  ExpectNone(faults);
}

void PrintFitTest::theRateTableEditorsPrintout() {
  TableEditorSlot& slot = app_.Program().Application().TableEditor();
  slot.ShowEditor();
  WVariableInterestEditTable* editor = slot.OpenEditor();
  QVERIFY(editor);
  QVERIFY(editor->EditTableList.ListCount() > 0);
  const QStringList faults = Print("rate table", [&] { editor->PrintTable(); });
  editor->Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

void PrintFitTest::theLifeTableViewersPrintout() {
  App::Application& application = app_.Program().Application();
  WLifeTable& w = WLifeTable::ShowWindow(application.LifeTables(), application.Output(), application.Prefs());
  QVERIFY(w.ListLifeTable.ListCount() > 0);
  const QStringList faults = Print("life table", [&] { w.PrintTable(); });
  w.Close();
  QCoreApplication::processEvents();
  ExpectNone(faults);
}

int main(int argc, char** argv) {
  fitlanguage::UseLanguage();
  QApplication application(argc, argv);
  PrintFitTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_printfit.moc"
