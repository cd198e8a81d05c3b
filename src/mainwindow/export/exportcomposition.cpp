#include "mainwindow/export/exportcomposition.h"

#include <string_view>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/export/exportinputtext.h"
#include "texts/locwindowmaindetails.h"

namespace exportdocument {

namespace {

constexpr double kTitleSize = 13;
constexpr double kBodySize = 10;

// A cell of a line and the TAB after it.
void AddCell(std::string& line, std::string_view cell) {
  line += cell;
  line += '\t';
}

// The cells, each followed by TAB, with the last TAB replaced by the line end: an empty last cell
// leaves the TAB before it.
void AppendRow(ExportText& out, std::string& cells) {
  if (!cells.empty()) cells.pop_back();
  cells += '\n';
  out.SetSelText(cells);
}

bool PeriodHeading(const WMain& w) {
  return details::FirstColumnCountsPeriods(w.values->Calculation, w.values->DurationType);
}

void AppendDetails(WMain& w) {
  ExportText& out = w.ExportBuffer;
  const DetailTable& list = w.DetailField;
  const platform::ListRows& rows = list.Rows();
  const platform::ListRows& periodsAndDates = w.DetailPeriodsDates.Rows();
  // In the period/date form the list's first column, which shows dates or periods on screen,
  // gives way to two columns: the period or year, then the date.
  const bool periodsDates = w.cv->CanShowPeriodsDates;
  const int first = periodsDates ? 1 : 0;
  // The empty line before the heading line; the heading line and the rows form the table.
  out.SetSelText("\n");
  out.MarkTable();
  std::string heading;
  if (periodsDates) {
    heading += (PeriodHeading(w) ? LocWindowMainDetails::Period() : LocWindowMainDetails::Year()) + "\t";
    heading += LocWindowMainDetails::Date() + "\t";
  }
  for (int c = first; c < list.ColumnCount(); ++c) AddCell(heading, list.Heading(c));
  AppendRow(out, heading);
  std::string row;
  for (int i = 0; i < rows.Count(); ++i) {
    row.clear();
    if (periodsDates) {
      AddCell(row, periodsAndDates.Cell(i, 1));
      AddCell(row, periodsAndDates.Cell(i, 0));
    }
    for (int c = first; c < list.ColumnCount(); ++c) AddCell(row, rows.Cell(i, c));
    AppendRow(out, row);
  }
}

}  // namespace

void ComposeExport(WMain& w, const std::string& inputLines) {
  ExportText& out = w.ExportBuffer;
  out.SetText("");
  out.SetSelBold(true);
  out.SetSelTextSize(kTitleSize);
  out.SetSelText("Corvex\n" + w.CalculationTitle.Text());
  out.SetSelBold(false);
  out.SetSelTextSize(kBodySize);
  out.SetSelText("\n\n");
  if (!inputLines.empty()) out.SetSelText(inputLines);
  out.SetSelText("\n");
  for (int k = 0; k < 4; ++k) {
    const TBBevelButtonResult& button = w.BevelButtonResult(k);
    if (!button.Caption().empty()) out.SetSelText(button.Caption() + "\t" + button.Result() + "\n");
  }
  if (w.values->DetailShown && w.DetailField.ListCount() > 0) AppendDetails(w);
}

void SaveDetailsSetup(WMain& w) { ComposeExport(w, inputlines::ExportInputLines(w)); }

}  // namespace exportdocument
