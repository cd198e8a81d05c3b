#pragma once
// Printing on a QPrinter: the page-setup and print dialogs, the printer graphics that the
// printing helpers draw on, and the page setup's text form kept in the preferences.
#include <QPainter>
#include <QPrinter>
#include <QString>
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

// A job from the print dialog: the layout is recorded page by page as it is drawn (texts are
// measured on the printer at once), and when the layout is done the pages are painted on the
// printer in slices from the event loop, so that the windows keep drawing and answering. A
// progress dialog shows the page being printed, with Cancel, which stops the job.
class QtPrintJob : public MPrinting::Graphics {
public:
  // Starts the job on the printer; nothing is printed until the graphics go. The progress shows
  // the words given.
  explicit QtPrintJob(std::unique_ptr<QPrinter> printer, PrintJobWords words = {});
  // Hands the recorded pages to the event loop to print.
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

  // One drawing step of a page, as the graphics received it.
  struct Step {
    enum class Kind { Font, Size, Bold, Text, Pen, Line } kind;
    QString text;
    std::int32_t a = 0, b = 0, c = 0, d = 0;
  };
  // The jobs whose pages are still being printed.
  static int Running();
  // The longest a slice of printing holds the event loop, in milliseconds (a page takes longer
  // only when one page alone does).
  static constexpr int kSliceMs = 25;
  // A job that takes longer than this shows its progress.
  static constexpr int kProgressAfterMs = 500;

private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  std::vector<std::vector<Step>> pages_;
  PrintJobWords words_;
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
