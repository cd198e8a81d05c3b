#include "widgets/printjob.h"

#include <optional>
#include <utility>

#include "platform/services.h"
#include "platform/window.h"
#include "texts/locprinting.h"

namespace MPrinting {

void NewPage(PrintPage& page, Graphics& g, bool counting) {
  if (counting)
    page.CountNewPage();
  else
    page.MakeNewPage(g);
}

void CountPages(PrintPage& page, const Layout& layout) {
  CountingGraphics none(page.countingFor);
  page.ResetVerticalPosition();
  layout(page, none, true);
  page.ResetVerticalPosition();
}

bool RunPrintJob(std::optional<PrinterSetup>& setup, const std::function<void(PrintPage&)>& countPages,
                 const std::function<void(PrintPage&, Graphics&)>& printDocument) {
  if (!setup && !DoPageSetup(setup)) return false;
  PrintPage page(*setup);
  if (!page.PageWideEnough()) return false;
  std::unique_ptr<Graphics> g = ThePrintingSystem().OpenPrinterDialog(*setup);
  if (!g) return false;
  page.ResetTotalPages();
  // The count measures on this job's printer, and on nothing once it is over.
  page.countingFor = g.get();
  countPages(page);
  page.countingFor = nullptr;
  const std::int32_t copies = g->Copies;
  for (std::int32_t copy = 1; copy <= copies; ++copy) {
    printDocument(page, *g);
    if (copy < copies) {
      g->NextPage();
      page.SetPageProperties();
    }
  }
  return true;
}

bool RunPrintJob(std::optional<PrinterSetup>& setup, const Layout& layout) {
  return RunPrintJob(
      setup, [&layout](PrintPage& page) { CountPages(page, layout); },
      [&layout](PrintPage& page, Graphics& g) { layout(page, g, false); });
}

namespace {

// The alert of a job that stopped because what it prints changed under it.
void TellChangedUnderThePrintout() {
  platform::AlertRequest alert;
  alert.icon = platform::AlertRequest::Icon::Caution;
  alert.message = LocPrinting::StoppedChanged();
  alert.explanation = LocPrinting::StoppedChangedHow();
  platform::Alerts().Show(alert);
}

// The state of a paged job between its steps; the steps own it, and it owns the job's graphics.
// It holds the window the printout reads while it lives.
class PagedRun {
public:
  PagedRun(const PrinterSetup& setup, std::shared_ptr<PagedPrintout> printout)
      : page(setup), printout_(std::move(printout)) {}
  // The job ends with its steps: a job that stopped as failed is told once the event loop has
  // taken the job's progress away.
  ~PagedRun() {
    hold_.reset();
    if (failed_) platform::TheScheduler().Start(0, false, TellChangedUnderThePrintout);
  }
  PagedRun(const PagedRun&) = delete;
  PagedRun& operator=(const PagedRun&) = delete;

  // From the first step on, until the job ends.
  void HoldWhatItReads() {
    if (platform::Window* window = printout_->Reads()) hold_.emplace(*window);
  }

  bool Step(Graphics::Progress& progress) {
    if (phase_ != Phase::Done && printout_->Changed()) {
      phase_ = Phase::Done;
      progress.failed = true;
      failed_ = true;
      return false;
    }
    switch (phase_) {
      case Phase::Prepare:
        if (printout_->Prepare()) return true;
        page.ResetTotalPages();
        // The count measures on this job's printer, and on nothing once it is over.
        page.countingFor = graphics.get();
        printout_->CountPages(page);
        page.countingFor = nullptr;
        printout_->StartCopy();
        phase_ = Phase::Pages;
        progress.page = 0;
        progress.pages = page.totalPages;
        return true;
      case Phase::NextCopy:
        // The first page of the next copy starts a sheet of its own.
        ++copy_;
        graphics->NextPage();
        page.SetPageProperties();
        printout_->StartCopy();
        phase_ = Phase::Pages;
        [[fallthrough]];
      case Phase::Pages: {
        const bool more = printout_->PrintNextPage(page, *graphics);
        // The pages of the copy drawn so far.
        progress.page = page.pageNumber;
        progress.pages = page.totalPages;
        if (more) return true;
        phase_ = copy_ < graphics->Copies ? Phase::NextCopy : Phase::Done;
        return phase_ != Phase::Done;
      }
      case Phase::Done: return false;
    }
    return false;
  }

  PrintPage page;
  std::unique_ptr<Graphics> graphics;

private:
  enum class Phase { Prepare, Pages, NextCopy, Done };
  std::shared_ptr<PagedPrintout> printout_;
  Phase phase_ = Phase::Prepare;
  std::int32_t copy_ = 1;
  std::optional<platform::PrintoutHold> hold_;
  bool failed_ = false;
};

}  // namespace

bool RunPrintJob(std::optional<PrinterSetup>& setup, std::shared_ptr<PagedPrintout> printout) {
  if (!setup && !DoPageSetup(setup)) return false;
  auto run = std::make_shared<PagedRun>(*setup, std::move(printout));
  if (!run->page.PageWideEnough()) return false;
  run->graphics = ThePrintingSystem().OpenPrinterDialog(*setup);
  if (!run->graphics) return false;
  Graphics& g = *run->graphics;
  run->HoldWhatItReads();
  // From here the steps hold the run: the graphics end the job by letting them go.
  g.RunSteps([run = std::move(run)](Graphics::Progress& progress) { return run->Step(progress); });
  return true;
}

}  // namespace MPrinting
