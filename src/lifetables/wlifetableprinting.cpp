// The life-table viewer's printout: a header with the title, the chosen country and year and the
// page number on every page, the file name, source and description on the first page of each
// copy only, then one line per age in seven right-aligned columns. A heading line wider than the
// room to the right margin goes on over as many lines as it needs, in the page count too, and a
// column heading wider than its column breaks into lines within it.
#include <algorithm>
#include <functional>
#include <vector>

#include "lifetables/wlifetable.h"
#include "texts/locprinting.h"
#include "widgets/mprinting.h"
#include "widgets/printjob.h"

namespace {

constexpr const char* kPrintFont = "Lucida Grande";
constexpr std::int32_t kPrintTitleSize = 12;
constexpr std::int32_t kPrintTextSize = 9;
// Where the file name, the source and the description start.
constexpr std::int32_t kInfoColumn = 2;
// Points kept free between the choice line and the page number beside it.
constexpr std::int32_t kGap = 12;

}  // namespace

void WLifeTable::PrintTable() {
  MPrinting::RunPrintJob(output_.pageSetup, std::bind_front(&WLifeTable::PrintDocument, this));
}

void WLifeTable::PrintCountPages(MPrinting::PrintPage& page) {
  MPrinting::CountPages(page, std::bind_front(&WLifeTable::PrintDocument, this));
}

void WLifeTable::PrintDocument(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool counting) {
  PrintPageHeader(page, g, true);
  const int columns = ListLifeTable.ColumnCount();
  for (int r = 0; r < ListLifeTable.ListCount(); ++r) {
    if (!page.PageHeightOK()) {
      MPrinting::NewPage(page, g, counting);
      PrintPageHeader(page, g, false);
    }
    for (int c = 0; c < columns; ++c)
      page.PrintText7(g, ListLifeTable.Cell(r, c), c + 1, true, c == columns - 1 ? 1 : 0);
  }
}

void WLifeTable::PrintPageHeader(MPrinting::PrintPage& page, MPrinting::Graphics& g, bool firstPage) {
  // The page number stands right of the choice line's last line: the line keeps the room of a
  // page number of four digits, the same when counting and when printing.
  page.SetPrintTextProperties(g, kPrintFont, kPrintTextSize, false);
  const std::int32_t pageNumber = g.StringWidth(LocPrinting::Page() + "9999" + LocPrinting::PageOf() + "9999") /
                                  std::max<std::int32_t>(page.scale, 1);
  page.SetPrintTextProperties(g, kPrintTitleSize, true);
  page.PrintWrapped7(g, LocPrinting::LifeTable(), 0, 1);
  page.PrintWrapped7(g, PopupLifeTableCountry.Text() + " " + PopupLifeTableYear.Text(), 0, 0, pageNumber + kGap);
  page.SetPrintTextProperties(g, kPrintTextSize, false);
  page.PrintPageNumber(g);
  page.PrintLine(g);
  if (firstPage) {
    // The ages take a narrow first column, the six values six columns of equal width. The
    // columns stay in force for the later pages.
    page.SetPrintColumns(50, 80, 80, 80, 80, 80, 80);
    page.PrintWrapped7(g, OutAbbreviation.Text(), kInfoColumn, 1);
    page.PrintText7(g, LabelLifeTable[1]->Text(), 0, false, 0);
    page.PrintWrapped7(g, OutSource.Text(), kInfoColumn, 1);
    page.PrintText7(g, LabelLifeTable[2]->Text(), 0, false, 0);
    page.PrintWrapped7(g, OutDescription.Text(), kInfoColumn, 1);
    page.PrintLine(g);
  }
  page.SetPrintTextProperties(g, kPrintTextSize, true);
  // Each heading keeps to its column, from the column before to its own.
  std::vector<MPrinting::Heading> headings;
  for (int c = 0; c < ListLifeTable.ColumnCount(); ++c)
    headings.push_back({ListLifeTable.Heading(c), c + 1, true, c, c + 1});
  page.PrintHeadings(g, headings, true);
  page.PrintLine(g);
  page.SetPrintTextProperties(g, kPrintTextSize, false);
}
