#pragma once
// The print job of the table printouts (the rate-table editor and the life-table viewer): the
// dialogs, the page count and the copies around a window's own layout. A window lays its
// printout out in one function, used both to count the pages and to print them, so that the
// page total always equals the number of pages printed.
#include <functional>

#include "widgets/mprinting.h"

namespace platform {
class Window;
}

namespace MPrinting {

// A surface for the counting pass: no page lies in its range, so nothing is drawn, while every
// line still advances the print position as on paper. Texts are measured on the job's printer
// when there is one, so that a layout that breaks long lines breaks them as it will on paper.
class CountingGraphics : public Graphics {
public:
  explicit CountingGraphics(Graphics* measure = nullptr) : measure_(measure) {
    FirstPage = 0;
    LastPage = -1;
  }
  void SetTextFont(const std::string& name) override {
    if (measure_) measure_->SetTextFont(name);
  }
  void SetTextSize(std::int32_t pixels) override {
    if (measure_) measure_->SetTextSize(pixels);
  }
  void SetBold(bool bold) override {
    if (measure_) measure_->SetBold(bold);
  }
  std::int32_t StringWidth(const std::string& text) override { return measure_ ? measure_->StringWidth(text) : 0; }
  void DrawString(const std::string&, std::int32_t, std::int32_t) override {}
  void SetPenHeight(std::int32_t) override {}
  void DrawLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void NextPage() override {}

private:
  Graphics* measure_;
};

// A layout of a printout: draws one copy on the surface through the run's page; counting says
// that the surface is the counting pass's.
using Layout = std::function<void(PrintPage& page, Graphics& g, bool counting)>;

// A page break of a layout: counted in the counting pass, a new page when printing.
void NewPage(PrintPage& page, Graphics& g, bool counting);

// The counting pass: runs the layout on a counting surface from the top of the page, adding
// one to the page total for every page after the first, and leaves the print position at the
// top again for the printing. Inside RunPrintJob the surface measures on the job's printer
// (page.countingFor).
void CountPages(PrintPage& page, const Layout& layout);

// The whole job: the page-setup dialog when no page setup exists yet (a confirmed one becomes
// setup), the page of this run from the setup, the print-anyway question for a narrow page, the
// print dialog, the page total (countPages), then printDocument once per copy, each copy
// starting at page 1 on a new sheet. Cancelling any of the dialogs ends the job silently; the
// result says whether it printed.
bool RunPrintJob(std::optional<PrinterSetup>& setup, const std::function<void(PrintPage&)>& countPages,
                 const std::function<void(PrintPage&, Graphics&)>& printDocument);
// The same for a printout whose every copy is the one layout: CountPages of the layout, then the
// layout once per copy.
bool RunPrintJob(std::optional<PrinterSetup>& setup, const Layout& layout);

// A printout laid out a page at a time, so that a job holds one page, never the whole document,
// and a printer can paint it between events (Graphics::RunSteps).
class PagedPrintout {
public:
  virtual ~PagedPrintout() = default;
  // The work before the page count, a bounded part per call; true while more remains.
  virtual bool Prepare() { return false; }
  // The counting pass; leaves the page total in page.
  virtual void CountPages(PrintPage& page) = 0;
  // Starts a copy: the next page drawn is its first.
  virtual void StartCopy() = 0;
  // Lays out and draws the next page of the copy, from the top of the page; true while more
  // pages of the copy follow.
  virtual bool PrintNextPage(PrintPage& page, Graphics& g) = 0;
  // Whether what the printout prints changed since the job began (between two steps the window
  // may take a new schedule): the job then stops as failed rather than print a mix of both.
  virtual bool Changed() const { return false; }
  // The window whose contents the printout reads, which the job holds while it prints; none for
  // a printout of its own values.
  virtual platform::Window* Reads() const { return nullptr; }
};

// The job of RunPrintJob above for a paged printout: after the dialogs, the graphics run it a
// step at a time (Prepare, the count, then one page a step, each copy from page 1 on a new
// sheet), at once or from the event loop. From its first step to its end the job holds the window
// the printout reads (platform::PrintoutHold): no command changes what it prints meanwhile. A
// printout that changed all the same stops the job as failed, and once the job has ended an alert
// tells the user that the printout stopped and why. The result says whether the job was started.
bool RunPrintJob(std::optional<PrinterSetup>& setup, std::shared_ptr<PagedPrintout> printout);

}  // namespace MPrinting
