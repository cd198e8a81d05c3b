// A printout laid out by the printing helpers and drawn on a QPrinter into a PDF: the page count
// and the text of each page, read back with pdftotext; the user's page range; and the page
// setup's text form.
#include <QPageLayout>
#include <QPageSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "pdfprinting.h"
#include "platform/fakes.h"
#include "qt/qtprinting.h"
#include "widgets/mprinting.h"

using pdfprinting::PdfPages;

namespace {
// A results printout: a heading block on every page, then numbered rows; pages break where the
// next row would not fit, and each new page repeats the heading block. Returns the page count.
void PrintSample(MPrinting::PrintPage& page, MPrinting::Graphics& g, int rows) {
  page.SetPageProperties();
  // Counting pass, with the printing pass's line arithmetic.
  page.SetPrintTextProperties(g, "Helvetica", 10, false);
  page.ResetTotalPages();
  page.ResetVerticalPosition();
  page.MakeNewLine(3);  // title, page number, rule
  for (int r = 1; r <= rows; ++r) {
    if (!page.PageHeightOK()) {
      page.CountNewPage();
      page.MakeNewLine(3);
    }
    page.MakeNewLine(1);
  }
  page.ResetVerticalPosition();
  for (int copy = 1; copy <= g.Copies; ++copy) {
    auto heading = [&](bool continued) {
      page.SetPrintTextProperties(g, 12, true);
      page.PrintText(g, continued ? "Sample Schedule (continued)" : "Sample Schedule", 0, false, 0);
      page.SetPrintTextProperties(g, 10, false);
      page.MakeNewLine(1);
      page.PrintPageNumber(g);
      page.PrintLine(g);
    };
    heading(false);
    page.SetPrintColumns(100, 100, 100, 100, 100);
    for (int r = 1; r <= rows; ++r) {
      if (!page.PageHeightOK()) {
        page.MakeNewPage(g);
        heading(true);
      }
      page.PrintText(g, "Row " + std::to_string(r), 0, false, 0);
      page.PrintText(g, std::to_string(r * 25) + ".00", 3, true, 0);
      page.PrintText(g, "5.25 % ", 5, true, 1);
    }
    if (copy < g.Copies) {
      g.NextPage();
      page.SetPageProperties();
    }
  }
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void sampleLayoutPrintsToPdfPageByPage();
  void onlyTheChosenPagesArePrinted();
  void copiesStartAgainAtPageOne();
  void setupStringRoundTrip();

private:
  void MakePrinter(const QString& name);
  platform::FakeServices fakes_;
  QTemporaryDir dir_;
  std::unique_ptr<QPrinter> printer_;
  QString pdf_;
  // The page of the printer that MakePrinter made.
  MPrinting::PrintPage page_;
};

void PrintingTest::init() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
}

void PrintingTest::cleanup() { printer_.reset(); }

void PrintingTest::MakePrinter(const QString& name) {
  pdf_ = dir_.filePath(name);
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(pdf_);
  printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
  printer_->setResolution(qtui::QtPrintingSystem::kResolution);
  page_ = MPrinting::PrintPage(qtui::QtPrintingSystem::SetupOf(*printer_));
}

void PrintingTest::sampleLayoutPrintsToPdfPageByPage() {
  MakePrinter("sample.pdf");
  const auto& setup = *page_.Setup();
  QCOMPARE(setup.horizontalResolution, 288);
  {
    qtui::QtPrinterGraphics g(*printer_);
    QVERIFY(g.IsActive());
    PrintSample(page_, g, 150);
  }
  QCOMPARE(page_.scale, 4);
  QVERIFY(page_.PageWideEnough());
  const int total = page_.totalPages;
  QVERIFY2(total >= 3, qPrintable(QString("pages counted: %1").arg(total)));
  const QStringList pages = PdfPages(pdf_);
  QCOMPARE(pages.size(), total);
  for (int p = 1; p <= total; ++p) {
    const QString page = pages[p - 1];
    QVERIFY2(page.contains(QString("Page: %1 of %2").arg(p).arg(total)), qPrintable(page.left(300)));
    QVERIFY(page.contains(p == 1 ? "Sample Schedule" : "Sample Schedule (continued)"));
  }
  QVERIFY(pages[0].contains("Row 1 "));
  QVERIFY(pages[0].contains("25.00"));
  QVERIFY(pages[0].contains("5.25 %"));
  QVERIFY(pages.last().contains("Row 150"));
  QVERIFY(pages.last().contains("3750.00"));
}

void PrintingTest::onlyTheChosenPagesArePrinted() {
  MakePrinter("range.pdf");
  int total = 0;
  {
    qtui::QtPrinterGraphics g(*printer_);
    g.FirstPage = 2;
    g.LastPage = 3;
    PrintSample(page_, g, 200);
    total = page_.totalPages;
  }
  QVERIFY(total >= 4);
  const QStringList pages = PdfPages(pdf_);
  QCOMPARE(pages.size(), 2);
  QVERIFY(pages[0].contains(QString("Page: 2 of %1").arg(total)));
  QVERIFY(pages[1].contains(QString("Page: 3 of %1").arg(total)));
  QVERIFY(!pages[0].contains("Row 1 "));
}

void PrintingTest::copiesStartAgainAtPageOne() {
  MakePrinter("copies.pdf");
  int total = 0;
  {
    qtui::QtPrinterGraphics g(*printer_);
    g.Copies = 2;
    PrintSample(page_, g, 80);
    total = page_.totalPages;
  }
  const QStringList pages = PdfPages(pdf_);
  QCOMPARE(pages.size(), 2 * total);
  QVERIFY(pages[total].contains(QString("Page: 1 of %1").arg(total)));
  QVERIFY(pages[total].contains("Row 1 "));
  // Both copies break their pages at the same rows.
  for (int p = 0; p < total; ++p) QCOMPARE(pages[p].simplified(), pages[total + p].simplified());
}

void PrintingTest::setupStringRoundTrip() {
  QPrinter a(QPrinter::HighResolution);
  a.setOutputFormat(QPrinter::PdfFormat);
  a.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 15, 10, 15),
                              QPageLayout::Millimeter));
  const std::string text = qtui::QtPrintingSystem::SetupStringOf(a);
  QVERIFY2(QString::fromStdString(text).startsWith("corvex-page 1;"), text.c_str());
  QPrinter b(QPrinter::HighResolution);
  b.setOutputFormat(QPrinter::PdfFormat);
  qtui::QtPrintingSystem::ApplySetupString(text, b);
  QCOMPARE(b.pageLayout().orientation(), QPageLayout::Landscape);
  QVERIFY(b.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
  QCOMPARE(b.pageLayout().margins(QPageLayout::Millimeter).top(), 15.0);
  // A stored setup gives a whole layout scale, and a landscape page wider than it is high.
  qtui::QtPrintingSystem system;
  const auto s = system.SetupFromString(text);
  QCOMPARE(s.horizontalResolution % 72, 0);
  QVERIFY(s.width > s.height);
  QCOMPARE(s.setupString, text);
  // Text that is not ours leaves the printer as it was.
  QPrinter c(QPrinter::HighResolution);
  const auto before = c.pageLayout();
  qtui::QtPrintingSystem::ApplySetupString("garbage;size=A3", c);
  QVERIFY(c.pageLayout().isEquivalentTo(before));
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
