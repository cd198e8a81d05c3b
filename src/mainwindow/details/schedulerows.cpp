/*
 * Fills the cells that the schedules share: the first column with its date and its period, the
 * value cells and the ellipsis row. A date follows from the start day and the number of payment
 * periods alone, so a row can be written again or out of order without shifting the others. Which
 * of the two first-column entries shows is settled afterwards, from the record.
 */
#include "mainwindow/details/schedulerows.h"

#include "base/convert.h"
#include "dates/datestepping.h"
#include "dates/datetexts.h"
#include "formatting/numberformatting.h"
#include "mainwindow/calcvalues.h"
#include "prefs/cxdocvalues.h"

namespace schedules {

std::string PeriodText(std::int32_t n) { return MNumberFormatting::FormatDoubleWP(n, 0); }

std::string PeriodDate(const ScheduleContext& s, std::int32_t m) {
  const std::int32_t day = MDates::AdjustDate(s.startDay, s.cv.InputPaymentPeriods, m, s.values.DateAdjustmentDetails);
  return MDates::DaynumberToDateString(day);
}

namespace {
// Has to step exactly as PeriodDate does, since a closing row written as text, such as the
// balloon's, carries the same date as the payment row above it.
std::int32_t PeriodDay(const ScheduleContext& s, std::int32_t m) {
  return MDates::AdjustDate(s.startDay, s.cv.InputPaymentPeriods, m, s.values.DateAdjustmentDetails);
}
}  // namespace

void WritePeriodColumn(ScheduleContext& s, std::int32_t row, std::int32_t n) {
  // With a PeriodFactor of 12, period 2 is dated 24 payment periods after the start but still
  // counts as 2.
  const std::int32_t m = platform::CInt32(n * s.cv.PeriodFactor);
  s.table.SetFirst(row, calculations::ScheduleCell::Date(PeriodDay(s, m)), calculations::ScheduleCell::Count(n));
}

void WritePaymentPeriodColumn(ScheduleContext& s, std::int32_t row, std::int32_t j) {
  s.table.SetFirst(row, calculations::ScheduleCell::Date(PeriodDay(s, j)), calculations::ScheduleCell::Count(j));
}

void WriteFirstColumn(ScheduleContext& s, std::int32_t row, const std::string& date, const std::string& period) {
  s.table.SetFirstColumn(row, date, period);
}

void WriteValue(ScheduleContext& s, std::int32_t row, std::int32_t column, double value, std::int32_t decimals) {
  s.table.Set(row, column, calculations::ScheduleCell::Amount(value, decimals));
}

void WriteTextRow(ScheduleContext& s, std::int32_t row, const std::string& text) {
  s.table.SetFirstColumn(row, text, text);
  for (std::int32_t column = 2; column <= 5; ++column) s.table.SetCell(row, column, text);
}

void ShowChosenColumn(ScheduleContext& s) { s.table.ChooseFirstColumn(s.cv.ShowPeriodsDates); }

}  // namespace schedules
