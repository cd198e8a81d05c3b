// The table editor's printout: on every page the title, the table's name and the page number, the
// caption and the heading row between rules (a heading wider than its column breaks into lines
// within it); then one line per period with its number, first and last day, actual days and rate.
#include <functional>
#include <string>

#include "tables/wvariableinterestedittable.h"
#include "texts/locprinting.h"
#include "widgets/printjob.h"

namespace {

constexpr const char* kPrintFont = "Lucida Grande";
constexpr std::int32_t kPrintTitleSize = 12;
constexpr std::int32_t kPrintTextSize = 9;
constexpr const char* kRateSuffix = " %";
// Column codes of MPrinting::PrintPage::PrintText.
constexpr std::int32_t kLeftMargin = 0;
constexpr std::int32_t kFromColumn = 1;
constexpr std::int32_t kToColumn = 2;
constexpr std::int32_t kDaysColumn = 4;
constexpr std::int32_t kRightMargin = 10;

// The rate column's heading without its unit: every rate printed carries " %" itself.
std::string RateHeading(std::string heading) {
  const std::string unit = " [%]";
  for (size_t at = heading.find(unit); at != std::string::npos; at = heading.find(unit, at))
    heading.erase(at, unit.size());
  return heading;
}

}  // namespace

void WVariableInterestEditTable::PrintTable() {
  MPrinting::RunPrintJob(output_.pageSetup, std::bind_front(&WVariableInterestEditTable::PrintDocument, this));
}

void WVariableInterestEditTable::PrintCountPages(MPrinting::PrintPage& page) {
  MPrinting::CountPages(page, std::bind_front(&WVariableInterestEditTable::PrintDocument, this));
}

void WVariableInterestEditTable::PrintDocument(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool counting) {
  PrintPageHeader(page, g, true);
  for (int r = 0; r < EditTableList.ListCount(); ++r) {
    if (!page.PageHeightOK()) {
      MPrinting::NewPage(page, g, counting);
      PrintPageHeader(page, g, false);
    }
    PrintRow(page, g, std::to_string(r + 1), EditTableList.Cell(r, 0), EditTableList.Cell(r, 1),
             EditTableList.Cell(r, 2), EditTableList.Cell(r, 3) + kRateSuffix);
  }
}

void WVariableInterestEditTable::PrintPageHeader(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool firstPage) {
  page.SetPrintTextProperties(g, kPrintFont, kPrintTitleSize, true);
  page.PrintText(g, LocPrinting::VariableInterestTable(), kLeftMargin, false, 1);
  page.PrintText(g, LocPrinting::Table() + EditTableMenu.Text(), kLeftMargin, false, 0);
  page.SetPrintTextProperties(g, kPrintTextSize, false);
  page.PrintPageNumber(g);
  page.PrintLine(g);
  // Every weight counts as 100 here: the columns lie 100 points apart and stay in force for the
  // later pages.
  if (firstPage) page.SetPrintColumns(80, 80, 80, 80, 160);
  page.SetPrintTextProperties(g, kPrintTextSize, true);
  page.PrintText(g, firstPage ? LocPrinting::Periods() : LocPrinting::PeriodsContinued(), kLeftMargin, false, 1);
  page.PrintLine(g);
  // Each heading keeps to its column: the left-aligned ones from their column to the next, the
  // right-aligned ones from the column before to their own.
  page.PrintHeadings(g, {{LocPrinting::Period(), kLeftMargin, false, kLeftMargin, kFromColumn},
                         {EditTableList.Heading(0), kFromColumn, false, kFromColumn, kToColumn},
                         {EditTableList.Heading(1), kToColumn, false, kToColumn, kDaysColumn - 1},
                         {EditTableList.Heading(2), kDaysColumn, true, kDaysColumn - 1, kDaysColumn},
                         {RateHeading(EditTableList.Heading(3)), kRightMargin, true, kDaysColumn, kRightMargin}});
  page.PrintLine(g);
  page.SetPrintTextProperties(g, kPrintTextSize, false);
}

void WVariableInterestEditTable::PrintRow(MPrinting::PrintPage& page, MPrinting::Graphics& g, const std::string& period,
                                          const std::string& from, const std::string& to, const std::string& days,
                                          const std::string& rate) {
  page.PrintText(g, period, kLeftMargin, false, 0);
  page.PrintText(g, from, kFromColumn, false, 0);
  page.PrintText(g, to, kToColumn, false, 0);
  page.PrintText(g, days, kDaysColumn, true, 0);
  page.PrintText(g, rate, kRightMargin, true, 1);
}
