#include "widgets/printjob.h"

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

}  // namespace MPrinting
