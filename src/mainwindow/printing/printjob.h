#pragma once
// The results printout of the main window: the print command and the page frame that every copy
// fills (page header, "Input" heading, input lines, results section, details schedule); the type
// styles its sections share are in printstyles.h. The layout draws through the page of the print
// run (MPrinting::PrintPage), which the run hands to every section.
#include <cstdint>
#include <string>
#include <utility>

#include "mainwindow/printing/printstyles.h"

// Appended to percentages by the input lines and the title suffix.
inline constexpr const char* kPrintPercentSuffix = " %";

PrintTitles MakePrintTitles(WMain& w);
// For the factors: " - ", the rate of the first field read as a number and written back in its
// shortest exact form (the system's decimal separator, no grouping), and " %". Else empty.
std::string PrintTitleSuffix(WMain& w);

// One copy of the printout laid out a page at a time, from the top of its first page: header,
// "Input" and its rule, the input lines of the current calculation, the results section and the
// first rows of the details schedule on the first page; the schedule's further rows on the
// pages after it. counting: the dry run of the page count, whose page breaks are counted.
class ResultsCopyPages {
public:
  ResultsCopyPages(WMain& w, PrintTitles titles, bool counting = false)
      : w_(w), titles_(std::move(titles)), counting_(counting) {}
  // The next page drawn is the copy's first.
  void Restart() { nextRow_ = -1; }
  // Draws the next page; true while more pages follow.
  bool Next(MPrinting::PrintPage& page, MPrinting::Graphics& g);

private:
  WMain& w_;
  PrintTitles titles_;
  bool counting_;
  // The schedule's next row to print; -1 before the first page.
  int nextRow_ = -1;
  // The rows of the schedule as the copy's first page found them.
  int rows_ = 0;
};

// One copy, from the top of its first page: header, "Input" and its rule, the input lines of
// the current calculation, the results section and the details schedule. counting: the dry run
// of the page count, on a surface that draws nothing, whose page breaks are counted.
void PrintResultsCopy(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles,
                      bool counting = false);

// The page total of the printout, left in page: a dry run of one copy's layout, so that the
// total is the number of pages that each copy prints.
void PrintCountPages(WMain& w, MPrinting::PrintPage& page);

// The File menu's Print Results: page setup when there is none (the application's, which a
// confirmed dialog sets), the width check, the print dialog, the text size, the page count, then
// the copies. A cancelled dialog prints nothing.
void PrintResults(WMain& w);
