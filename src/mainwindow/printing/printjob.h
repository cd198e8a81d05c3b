#pragma once
// The results printout of the main window: the print command, the page frame that every copy
// fills (page header, "Input" heading, input lines, results section, details schedule) and the
// type styles that its sections share. The layout draws through the page of the print run
// (MPrinting::PrintPage), which the run hands to every section.
#include <cstdint>
#include <string>
#include <utility>

class WMain;
namespace MPrinting {
class Graphics;
class PrintPage;
}  // namespace MPrinting

// Appended to percentages by the input lines and the title suffix.
inline constexpr const char* kPrintPercentSuffix = " %";
// Font of the whole printout; the page header sets it, every later style keeps it.
inline constexpr const char* kPrintFont = "Lucida Grande";
// Size in points of the two title lines of each page.
inline constexpr std::int32_t kPrintTitleSize = 12;

// The texts of one print command, prepared before any dialog opens.
struct PrintTitles {
  std::string title;        // first line of every page
  std::string titleSuffix;  // after the calculation title
};

PrintTitles MakePrintTitles(WMain& w);
// For the factors: " - ", the rate of the first field read as a number and written back in its
// shortest exact form (the system's decimal separator, no grouping), and " %". Else empty.
std::string PrintTitleSuffix(WMain& w);

// The section headings and the details column headings: the body size, bold.
void PrintHeadingStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g);
// The page number, input lines, result lines and schedule rows: the body size, not bold.
void PrintTextStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g);

// Title, calculation title with the page number on its baseline, and a rule; leaves the text
// style set and the position one line below the rule.
void PrintPageHeader(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles);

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
