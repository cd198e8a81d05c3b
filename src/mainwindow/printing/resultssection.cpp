#include "mainwindow/printing/resultssection.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/printing/printjob.h"
#include "texts/locprinting.h"
#include "widgets/mprinting.h"

void PrintResultsSection(WMain& w, MPrinting::Graphics& g) {
  using namespace MPrinting;
  PrintHeadingStyle(w, g);
  PrintText(g, LocPrinting::Results(), 0, false, 1);
  PrintTextStyle(w, g);
  PrintLine(g);
  for (int i = 0; i < 4; ++i) {
    const TBBevelButtonResult& button = w.BevelButtonResult(i);
    // A button the calculation does not use has no caption; a caption of blanks still prints.
    if (button.Caption().empty()) continue;
    PrintText(g, button.Caption(), 0, false, 0);
    // Only the first two results carry a notation on paper.
    if (i < 2 && !button.Prefix().empty()) PrintNotation(g, button.Prefix(), button.Notation());
    PrintText(g, button.Result(), 10, true, 1);
  }
}
