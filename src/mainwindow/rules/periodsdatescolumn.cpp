/*
 * Lets the first details column switch between dates and periods. UpdatePeriodsDatesRow stores
 * both texts of a row in DetailPeriodsDates and shows one of them; ShowPeriodsDates later swaps
 * the whole column and records the choice in cv.ShowPeriodsDates, which the row writer reads.
 */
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
}  // namespace

void UpdatePeriodsDatesRow(WMain& w, std::int32_t row, const std::string& date, const std::string& period) {
  w.DetailPeriodsDates.SetCell(row, kDateColumn, date);
  w.DetailPeriodsDates.SetCell(row, kPeriodColumn, period);
  // Any other choice leaves the visible cell untouched, though the hidden list has both texts by
  // now.
  if (w.cv->ShowPeriodsDates == kDates)
    w.DetailField.SetCell(row, 1, date);
  else if (w.cv->ShowPeriodsDates == kPeriods)
    w.DetailField.SetCell(row, 1, period);
}

void ShowPeriodsDates(WMain& w, std::int32_t choice) {
  const std::int32_t rows = w.DetailField.ListCount();
  // Has to come before SetRows below, because the list picks the text of column 1 by this choice.
  w.DetailSchedule.SetFirstColumnChoice(choice);
  if (w.DetailField.ShowsGivenRows()) {
    // The list reads the kept schedule, whose choice names the text of column 1: the same rows
    // given again show it with the selection kept.
    w.DetailField.SetRows(w.DetailField.GivenRows());
  } else if (rows == w.DetailPeriodsDates.ListCount()) {
    // Rows count from 1, and choice + 1 is the hidden column: 0 reads column 1, the date, and 1
    // reads column 2, the period.
    for (std::int32_t row = 1; row <= rows; ++row)
      w.DetailField.SetCell(row, 1, w.DetailPeriodsDates.GetCell(row, choice + 1));
  }
  if (const auto heading = ChosenFirstHeading(choice, w.values->Calculation, w.values->DurationType)) {
    w.DetailField.SetHeading(0, *heading);
    if (w.DetailSchedule.ColumnCount() > 0) w.DetailSchedule.SetHeading(0, *heading);
  }
  w.cv->ShowPeriodsDates = choice;
}

bool FirstColumnCountsPeriods(std::int32_t id, std::int32_t durationType) {
  constexpr std::int32_t kDurationInPeriods = 1;
  return durationType == kDurationInPeriods || id == Calc::Annuity || id == Calc::DateSeries ||
         id == Calc::Investments || id == Calc::ExtraPrincipalPaymentsLoan || id == Calc::FractionalWithdrawals;
}

std::optional<std::string> ChosenFirstHeading(std::int32_t choice, std::int32_t id, std::int32_t durationType) {
  if (choice == 0) return LocWindowMainDetails::Date();
  if (choice != 1) return std::nullopt;
  return FirstColumnCountsPeriods(id, durationType) ? LocWindowMainDetails::Period() : LocWindowMainDetails::Year();
}

}  // namespace rules
