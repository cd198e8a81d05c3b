#pragma once
// Printing into a PDF file for the QtTests of the printouts: a printing system whose print dialog
// is confirmed at once, and the poppler tools that read the PDF back.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "qt/qtprinting.h"
#include "widgets/mprinting.h"

namespace pdfprinting {

// The print dialog confirmed at once: the job prints into a PDF file on A4 at the printers'
// resolution.
class PdfPrinting : public MPrinting::PrintingSystem {
public:
  explicit PdfPrinting(QString file) : file_(std::move(file)) {}
  static std::unique_ptr<QPrinter> Printer(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    printer->setResolution(qtui::QtPrintingSystem::kResolution);
    return printer;
  }
  bool PageSetupDialog(MPrinting::PrinterSetup&) override { return false; }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    return std::make_unique<qtui::QtPrinterGraphics>(Printer(file_));
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }

private:
  QString file_;
};

// The standard output of a tool, empty when it did not finish within a minute.
inline QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess p;
  p.start(tool, arguments);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF, as pdftotext lays it out.
inline QStringList PdfPages(const QString& pdf) {
  QStringList pages = RunTool("pdftotext", {"-layout", pdf, "-"}).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The number of pages of a PDF, -1 when pdfinfo cannot read it.
inline int PdfPageCount(const QString& pdf) {
  const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(RunTool("pdfinfo", {pdf}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace pdfprinting
