#include "mainwindow/export/exportcomposition.h"

#include "controls/custom/wsavedetailsdata.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "mainwindow/export/exportinputlines.h"
#include "mainwindow/export/exportlines.h"
#include "texts/locwindowmaindetails.h"

namespace exportlines {

namespace {

constexpr double kTitleSize = 13;
constexpr double kBodySize = 10;

// Joins the cells with TAB and ends the line with CR; an empty last cell leaves its TAB.
void AppendRow(std::string row) {
  if (!row.empty()) row.pop_back();
  row.append(kCR);
  Append(row);
}

// Schedules of one row per period carry "Period" whatever the term's unit.
bool PeriodHeading(const WMain& w) {
  const std::int32_t id = w.values->Calculation;
  return w.values->DurationType == 1 || id == Calc::Annuity || id == Calc::DateSeries || id == Calc::Investments;
}

void AppendDetails(const WMain& w) {
  const DetailTable& list = w.DetailField;
  const bool periodsDates = w.cv->CanShowPeriodsDates;
  const int columns = list.ColumnCount();
  std::string heading(kCR);
  int first = 0;
  if (periodsDates) {
    heading += (PeriodHeading(w) ? LocWindowMainDetails::Period() : LocWindowMainDetails::Year()) + "\t";
    heading += LocWindowMainDetails::Date() + "\t";
    first = 1;
  }
  for (int c = first; c < columns; ++c) heading += list.Heading(c) + "\t";
  AppendRow(heading);
  for (int i = 0; i < list.ListCount(); ++i) {
    std::string row;
    if (periodsDates) row += w.DetailPeriodsDates.Cell(i, 1) + "\t" + w.DetailPeriodsDates.Cell(i, 0) + "\t";
    for (int c = first; c < columns; ++c) row += list.Cell(i, c) + "\t";
    AppendRow(row);
  }
}

}  // namespace

void ComposeExport(WMain& w, const InputLinesCases& cases) {
  StyledTextArea& out = WSaveDetailsData::Instance().OutField;
  out.SetText("");
  out.SetSelBold(true);
  out.SetSelTextSize(kTitleSize);
  out.SetSelText("Corvex\r" + w.CalculationTitle.Text());
  out.SetSelBold(false);
  out.SetSelTextSize(kBodySize);
  out.SetSelText("\r\r");
  cases.Run(w, w.values->Calculation);
  Append(kCR);
  for (int k = 0; k < 4; ++k) {
    const TBBevelButtonResult& button = w.BevelButtonResult(k);
    if (!button.Caption().empty()) Line(button.Caption(), button.Result());
  }
  if (w.values->DetailShown && w.DetailField.ListCount() > 0) AppendDetails(w);
}

void SaveDetailsSetup(WMain& w) { ComposeExport(w, ProgramInputLinesCases()); }

}  // namespace exportlines
