#include "mainwindow/export/exportcomposition.h"

#include <string_view>
#include <vector>

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/details/detailcolumns.h"
#include "mainwindow/export/exportinputtext.h"
#include "mainwindow/rules/periodsdatescolumn.h"
#include "texts/locwindowmaindetails.h"
#include "widgets/exportformats.h"
#include "widgets/schedulecells.h"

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
  return rules::FirstColumnCountsPeriods(w.values->Calculation, w.values->DurationType);
}

// The rows of the schedule the list shows, each cell with its text and its typed value.
void AppendTypedRows(WMain& w, int first, bool periodsDates) {
  const ScheduleTable& table = w.DetailSchedule;
  const ExportFormats::Conventions conventions = ExportFormats::CurrentConventions();
  const int columns = w.DetailField.ColumnCount();
  std::vector<ExportText::TypedCell> cells;
  auto add = [&](const ScheduleTable::CellValue& cell) {
    cells.push_back({table.Text(cell), schedulecells::Value(cell, conventions)});
  };
  for (int i = 0; i < table.RowCount(); ++i) {
    cells.clear();
    if (periodsDates) {
      add(table.PeriodCell(i));
      add(table.DateCell(i));
    }
    for (int c = first; c < columns; ++c) add(table.TypedCell(i, c));
    w.ExportBuffer.SetSelLine(cells);
  }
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
  if (list.GivenRows() != nullptr && rows.Count() == w.DetailSchedule.RowCount()) {
    AppendTypedRows(w, first, periodsDates);
    return;
  }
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

namespace {
// The document with `writeInputs` writing its input lines.
template <class WriteInputs>
void Compose(WMain& w, WriteInputs writeInputs) {
  ExportText& out = w.ExportBuffer;
  out.SetText("");
  out.SetSelBold(true);
  out.SetSelTextSize(kTitleSize);
  out.SetSelText("Corvex\n" + w.CalculationTitle.Text());
  out.SetSelBold(false);
  out.SetSelTextSize(kBodySize);
  out.SetSelText("\n\n");
  writeInputs(out);
  out.SetSelText("\n");
  for (int k = 0; k < 4; ++k) {
    const TBBevelButtonResult& button = w.BevelButtonResult(k);
    if (button.Caption().empty()) continue;
    // A percentage result ends with the window's suffix " % ", whose last blank only spaces the
    // button: the saved line ends with the percent sign.
    std::string result = button.Result();
    while (!result.empty() && result.back() == ' ') result.pop_back();
    out.SetSelLine({{button.Caption(), ExportFormats::TextValue()}, {std::move(result), button.ResultValue()}});
  }
  if (w.values->DetailShown && w.DetailField.ListCount() > 0) AppendDetails(w);
}
}  // namespace

void ComposeExport(WMain& w, const std::string& inputLines) {
  Compose(w, [&](ExportText& out) {
    if (!inputLines.empty()) out.SetSelText(inputLines);
  });
}

void SaveDetailsSetup(WMain& w) {
  const auto lines = inputlines::TypedInputLines(w);
  Compose(w, [&](ExportText& out) {
    for (const auto& cells : lines) out.SetSelLine(cells);
  });
}

}  // namespace exportdocument
