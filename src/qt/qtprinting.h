#pragma once
// Printing on a QPrinter: the page-setup and print dialogs, the printer graphics that the
// printing helpers draw on, and the page setup's text form kept in the preferences.
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "qt/plugins.h"
#include "widgets/mprinting.h"

namespace qtui {

// Draws the layout onto a printer (or a PDF file): positions and sizes are device pixels.
class QtPrinterGraphics : public MPrinting::Graphics {
public:
  // Starts painting on the printer, which must outlive the graphics; the job ends with them.
  explicit QtPrinterGraphics(QPrinter& printer);
  // For a job from the print dialog: the graphics own their printer.
  explicit QtPrinterGraphics(std::unique_ptr<QPrinter> printer);
  ~QtPrinterGraphics() override;
  bool IsActive() const { return painter_.isActive(); }

  void SetTextFont(const std::string& name) override;
  void SetTextSize(std::int32_t pixels) override;
  void SetBold(bool bold) override;
  std::int32_t StringWidth(const std::string& text) override;
  void DrawString(const std::string& text, std::int32_t x, std::int32_t y) override;
  void SetPenHeight(std::int32_t pixels) override;
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void NextPage() override;

private:
  void Begin(QPrinter& printer);
  std::unique_ptr<QPrinter> owned_;
  QPrinter* printer_ = nullptr;
  QPainter painter_;
  QFont font_;
};

// A job from the print dialog. It draws straight onto the printer, a page at a time: a layout
// that prints in steps (Graphics::RunSteps) is run from the event loop in slices of at most
// kSliceMs, so that the windows keep drawing and answering, with a window-modal progress dialog
// that shows the page being printed and whose Cancel stops the job. No page is kept once drawn.
//
// A job that prints to a PDF file writes it through the program's print file (words.openFile),
// which puts it in place only when every page is done and every byte written: a cancelled or
// failed job leaves an older file as it was. Qt's PDF engine does not tell a failed write, so the
// job's PDF writer writes to a device of its own, which hands the print file every byte.
class QtPrintJob : public MPrinting::Graphics {
public:
  // Starts the job on the printer. The progress shows the words given.
  explicit QtPrintJob(std::unique_ptr<QPrinter> printer, PrintJobWords words = {});
  // A job drawn at once ends here: its file is put in place.
  ~QtPrintJob() override;
  bool IsActive() const;

  void SetTextFont(const std::string& name) override;
  void SetTextSize(std::int32_t pixels) override;
  void SetBold(bool bold) override;
  std::int32_t StringWidth(const std::string& text) override;
  void DrawString(const std::string& text, std::int32_t x, std::int32_t y) override;
  void SetPenHeight(std::int32_t pixels) override;
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void NextPage() override;
  // Runs the first slice at once; the rest, if any, from the event loop.
  void RunSteps(std::function<bool(Progress&)> step) override;

  // Ends the job: complete, the printer's file goes in place (or the alert says why not); else
  // the job is aborted and its temporary file removed. Whether the file (if any) is in place.
  bool Finish(bool complete);

  // The jobs still printing from the event loop.
  static int Running();
  // The longest a slice of printing holds the event loop, in milliseconds (a page takes longer
  // only when one page alone does).
  static constexpr int kSliceMs = 25;

private:
  // What the pages are drawn on: the PDF writer of a job into a file, else the printer.
  QPagedPaintDevice& Paper();
  std::unique_ptr<QPrinter> printer_;
  PrintJobWords words_;
  // A job into a PDF file: the file, the device that hands it the bytes, and the PDF writer.
  std::unique_ptr<MPrinting::PrintFile> file_;
  std::unique_ptr<QIODevice> device_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter painter_;
  QFont font_;
  bool finished_ = false;
};

class QtPrintingSystem : public MPrinting::PrintingSystem {
public:
  // Printers print at this resolution: a multiple of 72, so that a layout point is a whole
  // number of device pixels.
  static constexpr int kResolution = 288;

  // The jobs from the print dialog show their progress in the words given.
  explicit QtPrintingSystem(PrintJobWords words = {}) : words_(std::move(words)) {}

  bool PageSetupDialog(MPrinting::PrinterSetup& setup) override;
  std::unique_ptr<MPrinting::Graphics> OpenPrinterDialog(const MPrinting::PrinterSetup& setup) override;
  MPrinting::PrinterSetup SetupFromString(const std::string& setupString) override;

  // The text form of a printer's page choices ("corvex-page 1;size=A4;orientation=portrait;
  // margins=l,t,r,b;units=mm;printer=name") and back.
  static std::string SetupStringOf(const QPrinter& printer);
  static void ApplySetupString(const std::string& setupString, QPrinter& printer);
  // The page setup of a printer: its text form, resolution and printable area.
  static MPrinting::PrinterSetup SetupOf(const QPrinter& printer);

private:
  PrintJobWords words_;
};

}  // namespace qtui
