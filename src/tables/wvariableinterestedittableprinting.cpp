// The table editor's printout: on every page the title, the table's name and the page number, the
// caption and the heading row between rules; then one line per period with its number, first and
// last day, actual days and rate.
#include <string>

#include "tables/wvariableinterestedittable.h"
#include "texts/locprinting.h"
#include "widgets/printjob.h"

namespace {

constexpr const char* kPrintFont = "Lucida Grande";
constexpr std::int32_t kPrintTitleSize = 12;
constexpr std::int32_t kPrintTextSize = 9;
constexpr const char* kRateSuffix = " %";
// Column codes of MPrinting::PrintText.
constexpr std::int32_t kLeftMargin = 0;
constexpr std::int32_t kFromColumn = 1;
constexpr std::int32_t kToColumn = 2;
constexpr std::int32_t kDaysColumn = 4;
constexpr std::int32_t kRightMargin = 10;

// The rate column's heading without its unit: every rate printed carries " %" itself.
std::string RateHeading(std::string heading) {
  const std::string unit = " [%]";
  for (size_t at = heading.find(unit); at != std::string::npos; at = heading.find(unit, at)) heading.erase(at, unit.size());
  return heading;
}

}  // namespace

void WVariableInterestEditTable::PrintTable() {
  MPrinting::RunPrintJob([this] { PrintCountPages(); }, [this](MPrinting::Graphics& g) { PrintDocument(g, false); });
}

void WVariableInterestEditTable::PrintCountPages() {
  MPrinting::CountPages([this](MPrinting::Graphics& g, bool counting) { PrintDocument(g, counting); });
}

void WVariableInterestEditTable::PrintDocument(MPrinting::Graphics& g, bool counting) {
  using namespace MPrinting;
  PrintPageHeader(g, true);
  for (int r = 0; r < EditTableList.ListCount(); ++r) {
    if (!PageHeightOK()) {
      NewPage(g, counting);
      PrintPageHeader(g, false);
    }
    PrintRow(g, std::to_string(r + 1), EditTableList.Cell(r, 0), EditTableList.Cell(r, 1), EditTableList.Cell(r, 2),
             EditTableList.Cell(r, 3) + kRateSuffix);
  }
}

void WVariableInterestEditTable::PrintPageHeader(MPrinting::Graphics& g, bool firstPage) {
  using namespace MPrinting;
  SetPrintTextProperties(g, kPrintFont, kPrintTitleSize, true);
  PrintText(g, LocPrinting::VariableInterestTable(), kLeftMargin, false, 1);
  PrintText(g, LocPrinting::Table() + EditTableMenu.Text(), kLeftMargin, false, 0);
  SetPrintTextProperties(g, kPrintTextSize, false);
  PrintPageNumber(g);
  PrintLine(g);
  // Every weight counts as 100 here: the columns lie 100 points apart and stay in force for the
  // later pages.
  if (firstPage) SetPrintColumns(80, 80, 80, 80, 160);
  SetPrintTextProperties(g, kPrintTextSize, true);
  PrintText(g, firstPage ? LocPrinting::Periods() : LocPrinting::PeriodsContinued(), kLeftMargin, false, 1);
  PrintLine(g);
  PrintRow(g, LocPrinting::Period(), EditTableList.Heading(0), EditTableList.Heading(1), EditTableList.Heading(2),
           RateHeading(EditTableList.Heading(3)));
  PrintLine(g);
  SetPrintTextProperties(g, kPrintTextSize, false);
}

void WVariableInterestEditTable::PrintRow(MPrinting::Graphics& g, const std::string& period, const std::string& from,
                                          const std::string& to, const std::string& days, const std::string& rate) {
  using MPrinting::PrintText;
  PrintText(g, period, kLeftMargin, false, 0);
  PrintText(g, from, kFromColumn, false, 0);
  PrintText(g, to, kToColumn, false, 0);
  PrintText(g, days, kDaysColumn, true, 0);
  PrintText(g, rate, kRightMargin, true, 1);
}
