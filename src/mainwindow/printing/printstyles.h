#pragma once
// The type styles and the page header that every section of the main window's printout shares:
// the page frame (printjob.h) and the sections (results, details schedule) call them; they call
// nothing of the printout's own.
#include <cstdint>
#include <string>

class WMain;
namespace MPrinting {
class Graphics;
class PrintPage;
}  // namespace MPrinting

// Font of the whole printout; the page header sets it, every later style keeps it.
inline constexpr const char* kPrintFont = "Lucida Grande";
// Size in points of the two title lines of each page.
inline constexpr std::int32_t kPrintTitleSize = 12;

// The texts of one print command, prepared before any dialog opens.
struct PrintTitles {
  std::string title;        // first line of every page
  std::string titleSuffix;  // after the calculation title
};

// The section headings and the details column headings: the body size, bold.
void PrintHeadingStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g);
// The page number, input lines, result lines and schedule rows: the body size, not bold.
void PrintTextStyle(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g);

// Title, calculation title with the page number on its baseline, and a rule; leaves the text
// style set and the position one line below the rule.
void PrintPageHeader(WMain& w, MPrinting::PrintPage& page, MPrinting::Graphics& g, const PrintTitles& titles);
