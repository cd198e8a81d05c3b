#include "controls/custom/printjob.h"

namespace MPrinting {

void NewPage(Graphics& g, bool counting) {
  if (counting)
    CountNewPage();
  else
    MakeNewPage(g);
}

void CountPages(const std::function<void(Graphics&, bool counting)>& layout) {
  CountingGraphics none;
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
  countPages();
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
