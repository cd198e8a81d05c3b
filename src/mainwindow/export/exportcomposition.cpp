#include "mainwindow/export/exportcomposition.h"

#include "controls/custom/wsavedetailsdata.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportinputtext.h"
#include "texts/locwindowmaindetails.h"

namespace exportdocument {

namespace {

constexpr double kTitleSize = 13;
constexpr double kBodySize = 10;

void Append(const std::string& text) { WSaveDetailsData::Instance().OutField.SetSelText(text); }

// The cells, each followed by TAB, with the last TAB replaced by the line end: an empty last cell
// leaves the TAB before it.
void AppendRow(std::string cells) {
  if (!cells.empty()) cells.pop_back();
  Append(cells + "\n");
}

// Schedules of one row per period carry "Period" whatever the term's unit.
bool PeriodHeading(const WMain& w) {
  const std::int32_t id = w.values->Calculation;
  return w.values->DurationType == 1 || id == Calc::Annuity || id == Calc::DateSeries || id == Calc::Investments;
}

void AppendDetails(const WMain& w) {
  const DetailTable& list = w.DetailField;
  // In the period/date form the list's first column, which shows dates or periods on screen,
  // gives way to two columns: the period or year, then the date.
  const bool periodsDates = w.cv->CanShowPeriodsDates;
  const int first = periodsDates ? 1 : 0;
  // The empty line before the heading line; the heading line and the rows form the table.
  Append("\n");
  WSaveDetailsData::Instance().OutField.MarkTable();
  std::string heading;
  if (periodsDates) {
    heading += (PeriodHeading(w) ? LocWindowMainDetails::Period() : LocWindowMainDetails::Year()) + "\t";
    heading += LocWindowMainDetails::Date() + "\t";
  }
  for (int c = first; c < list.ColumnCount(); ++c) heading += list.Heading(c) + "\t";
  AppendRow(heading);
  for (int i = 0; i < list.ListCount(); ++i) {
    std::string row;
    if (periodsDates) row += w.DetailPeriodsDates.Cell(i, 1) + "\t" + w.DetailPeriodsDates.Cell(i, 0) + "\t";
    for (int c = first; c < list.ColumnCount(); ++c) row += list.Cell(i, c) + "\t";
    AppendRow(row);
  }
}

}  // namespace

void ComposeExport(WMain& w, const std::string& inputLines) {
  StyledTextArea& out = WSaveDetailsData::Instance().OutField;
  out.SetText("");
  out.SetSelBold(true);
  out.SetSelTextSize(kTitleSize);
  out.SetSelText("Corvex\n" + w.CalculationTitle.Text());
  out.SetSelBold(false);
  out.SetSelTextSize(kBodySize);
  out.SetSelText("\n\n");
  if (!inputLines.empty()) Append(inputLines);
  Append("\n");
  for (int k = 0; k < 4; ++k) {
    const TBBevelButtonResult& button = w.BevelButtonResult(k);
    if (!button.Caption().empty()) Append(button.Caption() + "\t" + button.Result() + "\n");
  }
  if (w.values->DetailShown && w.DetailField.ListCount() > 0) AppendDetails(w);
}

void SaveDetailsSetup(WMain& w) { ComposeExport(w, inputlines::ExportInputLines(w)); }

}  // namespace exportdocument
