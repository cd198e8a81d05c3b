#include "mainwindow/printing/resultssection.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/printing/printstyles.h"
#include "texts/locprinting.h"
#include "widgets/mprinting.h"

void PrintResultsSection(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g) {
  PrintHeadingStyle(w, page, g);
  page.PrintText(g, LocPrinting::Results(), 0, false, 1);
  PrintTextStyle(w, page, g);
  page.PrintLine(g);
  for (int i = 0; i < 4; ++i) {
    const TBBevelButtonResult& button = w.BevelButtonResult(i);
    // A button the calculation does not use has no caption; a caption of blanks still prints.
    if (button.Caption().empty()) continue;
    page.PrintText(g, button.Caption(), 0, false, 0);
    // Only the first two results carry a notation on paper.
    if (i < 2 && !button.Prefix().empty()) page.PrintNotation(g, button.Prefix(), button.Notation());
    page.PrintText(g, button.Result(), 10, true, 1);
  }
}
