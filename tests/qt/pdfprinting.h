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
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "qt/qtdesktop.h"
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

// A job whose pages wait while `held` is set once they are counted: its progress stays up,
// redrawn after every slice, for as long as a test reads it, however slow the machine.
class HeldJob : public MPrinting::Graphics {
public:
  HeldJob(std::unique_ptr<qtui::QtPrintJob> job, const bool& held) : job_(std::move(job)), held_(held) {}
  void SetTextFont(const std::string& name) override { job_->SetTextFont(name); }
  void SetTextSize(std::int32_t pixels) override { job_->SetTextSize(pixels); }
  void SetBold(bool bold) override { job_->SetBold(bold); }
  std::int32_t StringWidth(const std::string& text) override { return job_->StringWidth(text); }
  void DrawString(const std::string& text, std::int32_t x, std::int32_t y) override { job_->DrawString(text, x, y); }
  void SetPenHeight(std::int32_t pixels) override { job_->SetPenHeight(pixels); }
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
    job_->DrawLine(x1, y1, x2, y2);
  }
  void NextPage() override { job_->NextPage(); }
  void RunSteps(std::function<bool(Progress&)> step) override {
    job_->RunSteps([this, step = std::move(step)](Progress& progress) {
      return held_ && progress.pages > 0 && progress.page >= kPagesBeforeHeld ? true : step(progress);
    });
  }
  // The pages printed before the job waits: its file has bytes by then.
  static constexpr int kPagesBeforeHeld = 3;

private:
  std::unique_ptr<qtui::QtPrintJob> job_;
  const bool& held_;
};

// The print dialog confirmed at once: the job prints into a PDF file as a job from the dialog,
// from the event loop with its progress in the program's words (held while `held` is set).
class PdfJobs : public MPrinting::PrintingSystem {
public:
  QString file;
  // Whether the pages of the jobs wait (see HeldJob).
  bool held = false;
  bool PageSetupDialog(MPrinting::PrinterSetup&) override { return false; }
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup&) override {
    auto job = std::make_unique<qtui::QtPrintJob>(PdfPrinting::Printer(file), qtui::CataloguePrintJobWords());
    if (!job->IsActive()) return nullptr;
    if (held) return std::make_unique<HeldJob>(std::move(job), held);
    return job;
  }
  MPrinting::PrinterSetup SetupFromString(const std::string&) override { return {}; }
  void StopJobs() override { qtui::QtPrintJob::StopAll(); }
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
