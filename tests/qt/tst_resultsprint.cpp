// The results printout of the started program, drawn through the Qt printer graphics into a PDF
// with a fixed page size and read back with pdftotext and pdfinfo: an installment loan with its
// results, one copy and two.
#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/appmainwindow.h"
#include "installmentloan.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/composition/mainwindowapp.h"
#include "mainwindow/composition/mainwindowsteps.h"
#include "mainwindow/printing/printjob.h"
#include "pdfprinting.h"
#include "qt/program.h"
#include "qt/qtprinting.h"
#include "qt/qtservices.h"
#include "temporaryhome.h"
#include "texts/localizedstring.h"
#include "widgets/mprinting.h"

using pdfprinting::PdfPageCount;
using pdfprinting::PdfPages;

namespace {
// The print dialog answered at once: a PDF printer on Letter paper with fixed margins, at the
// resolution of the program's printers, with the copies and page range the test sets.
class PdfPrinting : public MPrinting::PrintingSystem {
public:
  QString file;
  int copies = 1, firstPage = 0, lastPage = 0;
  static inline int resolution = qtui::QtPrintingSystem::kResolution;

  static std::unique_ptr<QPrinter> Printer() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    printer->setResolution(resolution);
    return printer;
  }
  bool PageSetupDialog(MPrinting::PrinterSetup& setup) override {
    setup = qtui::QtPrintingSystem::SetupOf(*Printer());
    return true;
  }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    auto printer = Printer();
    printer->setOutputFileName(file);
    auto g = std::make_unique<qtui::QtPrinterGraphics>(std::move(printer));
    if (!g->IsActive()) return nullptr;
    g->Copies = copies;
    if (firstPage > 0) g->FirstPage = firstPage;
    if (lastPage > 0) g->LastPage = lastPage;
    return g;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override {
    return qtui::QtPrintingSystem::SetupOf(*Printer());
  }
};

}  // namespace

class ResultsPrintTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void installmentLoanPrintsOnePage();
  void twoCopiesPrintTwoPagesNumberedOne();
  void aLongScheduleIsNumberedOutOfItsTotal();
  void lifeAnnuityPaymentLineFollowsTheLanguage();

private:
  WMain& Main() { return MainWindowOf(*program_->Application().MainWindow()); }
  // Prints the window's calculation into a fresh PDF; its path.
  QString Print(const QString& name, int copies, int firstPage = 0, int lastPage = 0);

  QTemporaryDir home_;
  std::unique_ptr<qtui::Program> program_;
  PdfPrinting printing_;
  int countedPages_ = 0;
};

void ResultsPrintTest::initTestCase() {
  // The PDFs are read back with poppler's tools (scripts/install-deps.sh installs them).
  QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) is missing");
  QVERIFY2(!QStandardPaths::findExecutable("pdfinfo").isEmpty(), "pdfinfo (poppler-utils) is missing");
  QVERIFY(home_.isValid());
  UseTemporaryHome(home_);
  program_ = std::make_unique<qtui::Program>([this](WMainSteps& steps) {
    BindMainWindowSteps(steps);
    // The page total of each printout, as its count leaves it in the run's page.
    steps.PrintCountPages.Bind([this](WMain& w, MPrinting::PrintPage& page) {
      PrintCountPages(w, page);
      countedPages_ = page.totalPages;
    });
  });
  QVERIFY(program_->Start());
  MPrinting::InstallPrintingSystem(&printing_);
  App::Application::Current()->Output().pageSetup.reset();

  WMain& w = Main();
  TypeInstallmentLoan(w);
  QTRY_VERIFY_WITH_TIMEOUT(w.cv->ResultsCalculated, 10000);
}

void ResultsPrintTest::cleanupTestCase() {
  MPrinting::InstallPrintingSystem(nullptr);
  program_.reset();
}

QString ResultsPrintTest::Print(const QString& name, int copies, int firstPage, int lastPage) {
  printing_.file = home_.filePath(name);
  printing_.copies = copies;
  printing_.firstPage = firstPage;
  printing_.lastPage = lastPage;
  Main().PrintResults();
  return printing_.file;
}

void ResultsPrintTest::installmentLoanPrintsOnePage() {
  WMain& w = Main();
  const QString pdf = Print("loan.pdf", 1);
  QCOMPARE(PdfPageCount(pdf), 1);
  const QStringList pages = PdfPages(pdf);
  QCOMPARE(pages.size(), 1);
  const QString& page = pages[0];
  for (const QString& text : {QString("Corvex"), qtui::ToQ(w.CalculationTitle.Text()), QString("Page: 1 of 1"),
                              QString("Input"), QString("Results")})
    QVERIFY2(page.contains(text), qPrintable(text + " not in:\n" + page));
  for (int i = 0; i < 4; ++i) {
    const TBBevelButtonResult& b = w.BevelButtonResult(i);
    if (b.Caption().empty()) continue;
    QVERIFY2(page.contains(qtui::ToQ(b.Caption())), qPrintable(qtui::ToQ(b.Caption()) + " not in:\n" + page));
    QVERIFY2(page.contains(qtui::ToQ(b.Result())), qPrintable(qtui::ToQ(b.Result()) + " not in:\n" + page));
  }
  // The five input lines: rate, the two frequencies, the term with its unit, the amount.
  const std::string inputs[] = {w.LabelInput(0).Text(),
                                w.FieldInput(0).Text() + " %",
                                w.LabelInput(1).Text(),
                                w.PopupPeriods(0).Text(),
                                w.LabelInput(2).Text(),
                                w.PopupPeriods(1).Text(),
                                w.LabelInput(3).Text() + " " + w.PopupDuration.Text(),
                                w.FieldInput(3).Text(),
                                w.LabelInput(4).Text(),
                                w.FieldInput(4).Text() + w.cv->CurString};
  // pdftotext may drop the blank before a percent sign: compared without blanks.
  QString packed = page;
  packed.remove(' ');
  int from = packed.indexOf("Input");
  for (const std::string& text : inputs) {
    const int at = packed.indexOf(qtui::ToQ(text).remove(' '), from);
    QVERIFY2(at > from, qPrintable(qtui::ToQ(text) + " not in order in:\n" + page));
    from = at;
  }
  QVERIFY2(from < packed.indexOf("Results"), qPrintable(page));
}

void ResultsPrintTest::twoCopiesPrintTwoPagesNumberedOne() {
  const QString pdf = Print("copies.pdf", 2);
  QCOMPARE(PdfPageCount(pdf), 2);
  const QStringList pages = PdfPages(pdf);
  QCOMPARE(pages.size(), 2);
  for (const QString& page : pages) {
    QVERIFY(page.contains("Page: 1 of 1"));
    QVERIFY(page.contains("Results"));
  }
}

// 100 years of monthly payments on Letter paper at 1,200 dots per inch: every page carries its
// number out of the total, the total is the number of pages printed, and pages after the first
// continue the schedule.
void ResultsPrintTest::aLongScheduleIsNumberedOutOfItsTotal() {
  WMain& w = Main();
  PdfPrinting::resolution = 1200;
  App::Application::Current()->Output().pageSetup.reset();
  // The schedule's 1,201 rows as the details table shows them (the printout copies its texts).
  w.values->DetailShown = true;
  w.DetailField.DeleteAllRows();
  w.DetailPeriodsDates.DeleteAllRows();
  w.DetailField.SetColumnCount(5);
  w.DetailPeriodsDates.SetColumnCount(2);
  for (int r = 0; r <= 1200; ++r) {
    w.DetailField.AddRow({std::to_string(r), "599.55", "500.00", "99.55", "99,900.45"});
    w.DetailPeriodsDates.AddRow({"12/31/2099", std::to_string(r)});
  }
  QVERIFY(w.cv->CanShowPeriodsDates);

  const QString pdf = Print("schedule.pdf", 1);
  const int total = PdfPageCount(pdf);
  QVERIFY2(total > 10, qPrintable(QString("pages: %1").arg(total)));
  QCOMPARE(countedPages_, total);
  const QStringList pages = PdfPages(pdf);
  QCOMPARE(pages.size(), total);
  for (int p = 1; p <= total; ++p) {
    QVERIFY2(pages[p - 1].contains(QString("Page: %1 of %2").arg(p).arg(total)), qPrintable(pages[p - 1].left(400)));
    QCOMPARE(pages[p - 1].contains("Details (continued)"), p > 1);
  }
  QVERIFY(pages[0].contains("Details"));

  const QStringList range = PdfPages(Print("range.pdf", 1, 2, 3));
  QCOMPARE(range.size(), 2);
  QVERIFY(range[0].contains(QString("Page: 2 of %1").arg(total)));
  QVERIFY(range[1].contains(QString("Page: 3 of %1").arg(total)));

  const QString copies = Print("copies.pdf", 2);
  QCOMPARE(PdfPageCount(copies), 2 * total);
  const QStringList both = PdfPages(copies);
  QCOMPARE(both.size(), 2 * total);
  QVERIFY(both[total].contains(QString("Page: 1 of %1").arg(total)));
  QVERIFY(both.last().contains(QString("Page: %1 of %1").arg(total)));
  w.values->DetailShown = false;
  PdfPrinting::resolution = qtui::QtPrintingSystem::kResolution;
}

// The whole-life annuity's payment line: the payments-per-year row first in English, the
// caption first in Italian.
void ResultsPrintTest::lifeAnnuityPaymentLineFollowsTheLanguage() {
  WMain& w = Main();
  w.ChangeCalculation(Calc::WholeLifeAnnuityPremium);
  for (const char* language : {"en", "it"}) {
    texts::SetCurrentLanguage(language);
    w.ChangeLabels();
    w.PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY();
    w.PopupLifeAnnuityPPY.SetListIndex(w.PopupLifeAnnuityPPY.ListCount() - 1);
    const std::string caption = w.LabelInput(4).Text();
    const std::string row = w.PopupLifeAnnuityPPY.Text();
    QVERIFY(!caption.empty() && !row.empty());
    const std::string expected = std::string(language) == "it" ? caption + " " + row : row + " " + caption;
    const QStringList pages = PdfPages(Print(QString("annuity-%1.pdf").arg(language), 1));
    QVERIFY(!pages.isEmpty());
    QVERIFY2(pages[0].contains(qtui::ToQ(expected)), qPrintable(qtui::ToQ(expected) + " not in:\n" + pages[0]));
  }
  texts::SetCurrentLanguage("en");
  w.ChangeLabels();
  w.PopupLifeAnnuityPPY.SetupPeriodsLifeAnnuityPPY();
}

QTEST_MAIN(ResultsPrintTest)
#include "tst_resultsprint.moc"
