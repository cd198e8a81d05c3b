#pragma once
// Printing on a QPrinter: the page-setup and print dialogs, the printer graphics that the
// printing helpers draw on, and the page setup's text form kept in the preferences.
#include <QFontMetrics>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/plugins.h"
#include "widgets/mprinting.h"

namespace qtui {

// Draws the layout with a painter on paged paper, a printer or a PDF writer: positions and sizes
// are device pixels. A text is measured with one font metrics for each font set, and a text drawn
// right after its width was asked (a right-aligned one) is converted once for both.
class PaintedPages : public MPrinting::Graphics {
public:
  bool IsActive() const { return painter_.isActive(); }

  void SetTextFont(const std::string& name) override;
  void SetTextSize(std::int32_t pixels) override;
  void SetBold(bool bold) override;
  std::int32_t StringWidth(const std::string& text) override;
  void DrawString(const std::string& text, std::int32_t x, std::int32_t y) override;
  void SetPenHeight(std::int32_t pixels) override;
  void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void NextPage() override;

protected:
  // Starts painting on paper, which must outlive the painting, in its font at 12 pixels.
  void BeginPainting(QPagedPaintDevice& paper);
  QPainter painter_;

private:
  QPagedPaintDevice* paper_ = nullptr;
  QFont font_;
  // The measures of the font on the paper, made once for each font set.
  std::optional<QFontMetrics> metrics_;
  // The text last measured, in both forms.
  std::string measuredText_;
  QString measured_;
};

// Draws the layout onto a printer (or a PDF file).
class QtPrinterGraphics : public PaintedPages {
public:
  // Starts painting on the printer, which must outlive the graphics; the job ends with them.
  explicit QtPrinterGraphics(QPrinter& printer);
  // For a job from the print dialog: the graphics own their printer.
  explicit QtPrinterGraphics(std::unique_ptr<QPrinter> printer);
  ~QtPrinterGraphics() override;

private:
  std::unique_ptr<QPrinter> owned_;
};

// A job from the print dialog. It draws straight onto the printer, a page at a time: a layout
// that prints in steps (Graphics::RunSteps) is run from the event loop in slices of at most
// kSliceMs, none of them on the way back from the dialog, so that the windows keep drawing and
// answering from the click on, with a progress dialog that shows the page being printed, takes the
// keyboard as it shows, and whose Cancel (Escape, its close box) stops the job. The window that
// prints is held meanwhile (words.hold): it takes no input but what quits the program, whose quit
// stops the job. No page is kept once drawn.
//
// A job that prints to a PDF file writes it through the program's print file (words.openFile),
// which puts it in place only when every page is done and every byte written: a cancelled or
// failed job leaves an older file as it was. Qt's PDF engine does not tell a failed write, so the
// job's PDF writer writes to a device of its own, which hands the print file every byte.
class QtPrintJob : public PaintedPages {
public:
  // Starts the job on the printer. The progress shows the words given.
  explicit QtPrintJob(std::unique_ptr<QPrinter> printer, PrintJobWords words = {});
  // A job drawn at once ends here: its file is put in place.
  ~QtPrintJob() override;

  // Runs the steps from the event loop, the first of them after the caller returned.
  void RunSteps(std::function<bool(Progress&)> step) override;

  // Ends the job: complete, the printer's file goes in place (or the alert says why not); else the
  // job is aborted and its temporary file removed. The window's thread does not wait for the disk
  // of a PDF file (MPrinting::PrintFile::FinishLater): done runs once the file is in place or the
  // alert said why not, on the event loop (at once for a job without a file). The job may go
  // before.
  void FinishLater(bool complete, std::function<void()> done);

  // The jobs still printing from the event loop, or waiting for their file to be in place.
  static int Running();
  // Stops every job still printing from the event loop as its progress's Cancel does (a job whose
  // pages are all printed and whose file waits for the disk keeps its file's later finish), and
  // closes their progress dialogs: what the program does before it quits.
  static void StopAll();
  // The longest a slice of printing holds the event loop, in milliseconds: a slice stops before a
  // step that would end later if it took as long as the step before (a page takes longer only
  // when one page alone does).
  static constexpr int kSliceMs = 25;

private:
  // FinishLater with the wait: whether the file (if any) is in place.
  bool Finish(bool complete);
  // What the pages are drawn on: the PDF writer of a job into a file, else the printer.
  QPagedPaintDevice& Paper();
  // Ends the painting, which writes the rest of the file; whether it ended well.
  bool EndPainting(bool complete);
  std::unique_ptr<QPrinter> printer_;
  PrintJobWords words_;
  // A job into a PDF file: the file, the device that hands it the bytes, and the PDF writer.
  std::unique_ptr<MPrinting::PrintFile> file_;
  std::unique_ptr<QIODevice> device_;
  std::unique_ptr<QPdfWriter> pdf_;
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
  void StopJobs() override { QtPrintJob::StopAll(); }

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
