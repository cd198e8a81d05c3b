#include "mainwindow/rules/periodsdatescolumn.h"

#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"
#include "texts/locwindowmaindetails.h"

namespace rules {

namespace {
constexpr std::int32_t kDates = 0;
constexpr std::int32_t kPeriods = 1;
constexpr std::int32_t kDateColumn = 1;
constexpr std::int32_t kPeriodColumn = 2;
constexpr std::int32_t kDurationInPeriods = 1;  // values.DurationType

// Their rows count periods whatever unit the term is typed in.
bool CountsPeriods(std::int32_t id) {
  return id == Calc::Annuity || id == Calc::DateSeries || id == Calc::Investments;
}
}  // namespace

void UpdatePeriodsDatesRow(WMain& w, std::int32_t row, const std::string& date, const std::string& period) {
  w.DetailPeriodsDates.SetCell(row, kDateColumn, date);
  w.DetailPeriodsDates.SetCell(row, kPeriodColumn, period);
  if (w.cv->ShowPeriodsDates == kDates) w.DetailField.SetCell(row, 1, date);
  else if (w.cv->ShowPeriodsDates == kPeriods) w.DetailField.SetCell(row, 1, period);
}

void ShowPeriodsDates(WMain& w, std::int32_t choice) {
  const bool periodsOnly = CountsPeriods(w.values->Calculation);
  const std::int32_t rows = w.DetailField.ListCount();
  if (rows == w.DetailPeriodsDates.ListCount()) {
    for (std::int32_t row = 1; row <= rows; ++row) w.DetailField.SetCell(row, 1, w.DetailPeriodsDates.GetCell(row, choice + 1));
  }
  if (choice == kPeriods) {
    const bool periods = w.values->DurationType == kDurationInPeriods || periodsOnly;
    w.DetailField.SetHeading(0, periods ? LocWindowMainDetails::Period() : LocWindowMainDetails::Year());
  } else if (choice == kDates) {
    w.DetailField.SetHeading(0, LocWindowMainDetails::Date());
  }
  w.cv->ShowPeriodsDates = choice;
}

}  // namespace rules
