/*
 * Sets the type styles and draws the page header. Both styles read PrintTextSize on every call, so
 * that size has to be chosen before pages are counted or printed.
 */
#include "mainwindow/printing/printstyles.h"

#include "mainwindow/behaviour/wmain.h"
#include "widgets/mprinting.h"

void PrintHeadingStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g) {
  page.SetPrintTextProperties(g, w.cv->PrintTextSize, true);
}

void PrintTextStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g) {
  page.SetPrintTextProperties(g, w.cv->PrintTextSize, false);
}

void PrintPageHeader(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles) {
  page.SetPrintTextProperties(g, kPrintFont, kPrintTitleSize, true);
  page.PrintText(g, titles.title, 0, false, 1);
  // Advances no line, which leaves the page number on this baseline.
  page.PrintText(g, w.CalculationTitle.Text() + titles.titleSuffix, 0, false, 0);
  PrintTextStyle(w, page, g);
  page.PrintPageNumber(g);
  page.PrintLine(g);
}
