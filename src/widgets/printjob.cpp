#include "widgets/printjob.h"

#include "base/startvalues.h"

namespace MPrinting {

namespace {
// The printer of the job whose pages are being counted; none outside RunPrintJob.
Graphics* gCountingFor = nullptr;
// Put back before every test (base/startvalues.h).
const platform::StartValues kPrintJobStart{gCountingFor};
}  // namespace

void NewPage(Graphics& g, bool counting) {
  if (counting)
    CountNewPage();
  else
    MakeNewPage(g);
}

void CountPages(const std::function<void(Graphics&, bool counting)>& layout) {
  CountingGraphics none(gCountingFor);
  ResetVerticalPosition();
  layout(none, true);
  ResetVerticalPosition();
}

bool RunPrintJob(const std::function<void()>& countPages, const std::function<void(Graphics&)>& printDocument) {
  if (!gPrinterSetup && !DoPageSetup()) return false;
  SetPageProperties();
  if (!PageWideEnough()) return false;
  std::unique_ptr<Graphics> g = ThePrintingSystem().OpenPrinterDialog(*gPrinterSetup);
  if (!g) return false;
  ResetTotalPages();
  {
    // The count measures on this job's printer, and on nothing once it is over.
    struct Counting {
      explicit Counting(Graphics* job) { gCountingFor = job; }
      ~Counting() { gCountingFor = nullptr; }
      Counting(const Counting&) = delete;
      Counting& operator=(const Counting&) = delete;
    } counting(g.get());
    countPages();
  }
  const std::int32_t copies = g->Copies;
  for (std::int32_t copy = 1; copy <= copies; ++copy) {
    printDocument(*g);
    if (copy < copies) {
      g->NextPage();
      SetPageProperties();
    }
  }
  return true;
}

}  // namespace MPrinting
