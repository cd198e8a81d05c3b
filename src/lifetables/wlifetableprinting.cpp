// The life-table viewer's printout: a header with the title, the chosen country and year and the
// page number on every page, the file name, source and description on the first page of each
// copy only, then one line per age in seven right-aligned columns. A heading line wider than the
// room to the right margin goes on over as many lines as it needs, in the page count too.
#include <algorithm>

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
  MPrinting::RunPrintJob([this] { PrintCountPages(); }, [this](MPrinting::Graphics& g) { PrintDocument(g, false); });
}

void WLifeTable::PrintCountPages() {
  MPrinting::CountPages([this](MPrinting::Graphics& g, bool counting) { PrintDocument(g, counting); });
}

void WLifeTable::PrintDocument(MPrinting::Graphics& g, bool counting) {
  using namespace MPrinting;
  PrintPageHeader(g, true);
  const int columns = ListLifeTable.ColumnCount();
  for (int r = 0; r < ListLifeTable.ListCount(); ++r) {
    if (!PageHeightOK()) {
      NewPage(g, counting);
      PrintPageHeader(g, false);
    }
    for (int c = 0; c < columns; ++c) PrintText7(g, ListLifeTable.Cell(r, c), c + 1, true, c == columns - 1 ? 1 : 0);
  }
}

void WLifeTable::PrintPageHeader(MPrinting::Graphics& g, bool firstPage) {
  using namespace MPrinting;
  // The page number stands right of the choice line's last line: the line keeps the room of a
  // page number of four digits, the same when counting and when printing.
  SetPrintTextProperties(g, kPrintFont, kPrintTextSize, false);
  const std::int32_t pageNumber =
      g.StringWidth(LocPrinting::Page() + "9999" + LocPrinting::PageOf() + "9999") / std::max<std::int32_t>(pScale, 1);
  SetPrintTextProperties(g, kPrintTitleSize, true);
  PrintWrapped7(g, LocPrinting::LifeTable(), 0, 1);
  PrintWrapped7(g, PopupLifeTableCountry.Text() + " " + PopupLifeTableYear.Text(), 0, 0, pageNumber + kGap);
  SetPrintTextProperties(g, kPrintTextSize, false);
  PrintPageNumber(g);
  PrintLine(g);
  if (firstPage) {
    // The ages take a narrow first column, the six values six columns of equal width. The
    // columns stay in force for the later pages.
    SetPrintColumns(50, 80, 80, 80, 80, 80, 80);
    PrintWrapped7(g, OutAbbreviation.Text(), kInfoColumn, 1);
    PrintText7(g, LabelLifeTable[1]->Text(), 0, false, 0);
    PrintWrapped7(g, OutSource.Text(), kInfoColumn, 1);
    PrintText7(g, LabelLifeTable[2]->Text(), 0, false, 0);
    PrintWrapped7(g, OutDescription.Text(), kInfoColumn, 1);
    PrintLine(g);
  }
  SetPrintTextProperties(g, kPrintTextSize, true);
  const int columns = ListLifeTable.ColumnCount();
  for (int c = 0; c < columns; ++c) PrintText7(g, ListLifeTable.Heading(c), c + 1, true, c == columns - 1 ? 1 : 0);
  PrintLine(g);
  SetPrintTextProperties(g, kPrintTextSize, false);
}
