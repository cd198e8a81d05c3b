#include "mainwindow/printing/printjob.h"

#include <charconv>

#include "formatting/globalsandconstants.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/printing/detailsschedule.h"
#include "mainwindow/printing/inputlines.h"
#include "mainwindow/printing/resultssection.h"
#include "texts/locprinting.h"
#include "widgets/mprinting.h"
#include "widgets/oteditnumberfield.h"
#include "widgets/printjob.h"

namespace G = MGlobalsAndConstants;

std::string PrintTitleSuffix(WMain& w) {
  if (w.values->Calculation != Calc::Factors) return "";
  const double rate = OTEditNumberField::NumberOfText(w.FieldInput(0).Text());
  // Fixed notation: a rate never reads as an exponent.
  char text[400];
  std::string number(text, std::to_chars(text, text + sizeof text, rate, std::chars_format::fixed).ptr);
  if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, G::gDecSep);
  return " - " + number + kPrintPercentSuffix;
}

PrintTitles MakePrintTitles(WMain& w) { return {LocPrinting::CorvexResults(), PrintTitleSuffix(w)}; }

void PrintHeadingStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g) {
  page.SetPrintTextProperties(g, w.cv->PrintTextSize, true);
}

void PrintTextStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g) {
  page.SetPrintTextProperties(g, w.cv->PrintTextSize, false);
}

void PrintPageHeader(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles) {
  page.SetPrintTextProperties(g, kPrintFont, kPrintTitleSize, true);
  page.PrintText(g, titles.title, 0, false, 1);
  page.PrintText(g, w.CalculationTitle.Text() + titles.titleSuffix, 0, false, 0);
  PrintTextStyle(w, page, g);
  page.PrintPageNumber(g);
  page.PrintLine(g);
}

void PrintResultsCopy(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles,
                      bool counting) {
  PrintPageHeader(w, page, g, titles);
  PrintHeadingStyle(w, page, g);
  page.PrintText(g, LocPrinting::Input(), 0, false, 1);
  PrintTextStyle(w, page, g);
  page.PrintLine(g);
  PrintInputLines(w, page, g);
  PrintResultsSection(w, page, g);
  PrintDetailsSchedule(w, page, g, titles, counting);
}

void PrintCountPages(WMain& w, MPrinting::PrintPage& page) {
  const PrintTitles titles = MakePrintTitles(w);
  page.ResetTotalPages();
  MPrinting::CountPages(page, [&](MPrinting::PrintPage& run, MPrinting::Graphics& g, bool counting) {
    PrintResultsCopy(w, run, g, titles, counting);
  });
}

void PrintResults(WMain& w) {
  const PrintTitles titles = MakePrintTitles(w);
  MPrinting::RunPrintJob(
      w.Application().Output().pageSetup,
      [&w](MPrinting::PrintPage& page) {
        w.cv->PrintTextSize = w.SetPrintDetailsSize();
        w.PrintCountPages(page);
      },
      [&w, &titles](MPrinting::PrintPage& page, MPrinting::Graphics& g) { PrintResultsCopy(w, page, g, titles); });
}
