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

void PrintHeadingStyle(WMain& w, MPrinting::Graphics& g) {
  MPrinting::SetPrintTextProperties(g, w.cv->PrintTextSize, true);
}

void PrintTextStyle(WMain& w, MPrinting::Graphics& g) {
  MPrinting::SetPrintTextProperties(g, w.cv->PrintTextSize, false);
}

void PrintPageHeader(WMain& w, MPrinting::Graphics& g, const PrintTitles& titles) {
  using namespace MPrinting;
  SetPrintTextProperties(g, kPrintFont, kPrintTitleSize, true);
  PrintText(g, titles.title, 0, false, 1);
  PrintText(g, w.CalculationTitle.Text() + titles.titleSuffix, 0, false, 0);
  PrintTextStyle(w, g);
  PrintPageNumber(g);
  PrintLine(g);
}

void PrintResultsCopy(WMain& w, MPrinting::Graphics& g, const PrintTitles& titles, bool counting) {
  PrintPageHeader(w, g, titles);
  PrintHeadingStyle(w, g);
  MPrinting::PrintText(g, LocPrinting::Input(), 0, false, 1);
  PrintTextStyle(w, g);
  MPrinting::PrintLine(g);
  PrintInputLines(w, g);
  PrintResultsSection(w, g);
  PrintDetailsSchedule(w, g, titles, counting);
}

void PrintCountPages(WMain& w) {
  const PrintTitles titles = MakePrintTitles(w);
  MPrinting::ResetTotalPages();
  MPrinting::CountPages([&](MPrinting::Graphics& g, bool counting) { PrintResultsCopy(w, g, titles, counting); });
}

void PrintResults(WMain& w) {
  const PrintTitles titles = MakePrintTitles(w);
  MPrinting::RunPrintJob(
      [&w] {
        w.cv->PrintTextSize = w.SetPrintDetailsSize();
        w.PrintCountPages();
      },
      [&w, &titles](MPrinting::Graphics& g) { PrintResultsCopy(w, g, titles); });
}
