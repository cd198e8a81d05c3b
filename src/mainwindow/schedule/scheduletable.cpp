/*
 * Maps list positions to the typed cells of a schedule, and text back into them. Reads find the
 * typed cell first and format it last, so the list's text and the typed value come from one
 * lookup. Text writes are made into cells by cells_.Text before they are stored. What column 0
 * reads depends on firstChoice_, which SetRows takes over from a schedule that made a choice.
 */
#include "mainwindow/schedule/scheduletable.h"

#include <utility>

#include "widgets/schedulecells.h"

namespace {
// The lookups return references, so the empty cell has to outlive each call.
const calculations::ScheduleCell kNoCell{};
}  // namespace

std::string_view ScheduleTable::Heading(std::int32_t column) const {
  if (column < 0 || column >= ColumnCount()) return {};
  return columns_[static_cast<std::size_t>(column)].heading;
}

std::string ScheduleTable::Text(const CellValue& cell) const { return schedulecells::Text(cells_, cell); }

const ScheduleTable::CellValue& ScheduleTable::TypedCell(std::int32_t row, std::int32_t column) const {
  const calculations::ScheduleRow* r = cells_.Row(row);
  if (r == nullptr || column < 0 || column >= kMaxColumns) return kNoCell;
  // Column 0 is resolved below; the others sit one place lower in values, so column 3 reads
  // values[2].
  if (column > 0) return r->values[static_cast<std::size_t>(column - 1)];
  // A single-cell row keeps its one cell in first, so the choice is not asked.
  if (!r->dateAndPeriod || firstChoice_ == kShowDates) return r->first;
  if (firstChoice_ == kShowPeriods) return r->period;
  return kNoCell;
}

std::string ScheduleTable::Cell(std::int32_t row, std::int32_t column) const { return Text(TypedCell(row, column)); }

const ScheduleTable::CellValue& ScheduleTable::DateCell(std::int32_t row) const {
  const calculations::ScheduleRow* r = cells_.Row(row);
  return r != nullptr && r->dateAndPeriod ? r->first : kNoCell;
}

const ScheduleTable::CellValue& ScheduleTable::PeriodCell(std::int32_t row) const {
  const calculations::ScheduleRow* r = cells_.Row(row);
  return r != nullptr && r->dateAndPeriod ? r->period : kNoCell;
}

std::string ScheduleTable::DateText(std::int32_t row) const { return Text(DateCell(row)); }

std::string ScheduleTable::PeriodText(std::int32_t row) const { return Text(PeriodCell(row)); }

bool ScheduleTable::HasDateAndPeriod(std::int32_t row) const {
  const calculations::ScheduleRow* r = cells_.Row(row);
  return r != nullptr && r->dateAndPeriod;
}

bool ScheduleTable::IsWritten(std::int32_t row, std::int32_t column) const { return cells_.Cell(row, column).written; }

void ScheduleTable::SetHeading(std::int32_t column, std::string heading) {
  if (column < 0 || column >= kMaxColumns) return;
  // The column counts from 0 here: heading 4 on a table of 2 columns grows it to 5, with empty
  // headings between.
  if (column >= ColumnCount()) columns_.resize(static_cast<std::size_t>(column) + 1);
  columns_[static_cast<std::size_t>(column)].heading = std::move(heading);
}

void ScheduleTable::SetRows(Cells cells) {
  cells_ = std::move(cells);
  // A schedule that made no choice leaves the table's as it was.
  if (const auto choice = cells_.FirstColumnChoice()) firstChoice_ = *choice;
}

void ScheduleTable::SetCell(std::int32_t row, std::int32_t column, std::string_view text) {
  if (row < 1 || row > RowCount()) {
    // The refused write still goes to cells_, which counts it; its text is never made into a cell.
    cells_.Set(row, column, {});
    return;
  }
  cells_.Set(row, column, cells_.Text(std::string(text)));
}

void ScheduleTable::SetFirstColumn(std::int32_t row, std::string_view date, std::string_view period) {
  if (row < 1 || row > RowCount()) {
    cells_.SetFirst(row, {}, {});
    return;
  }
  cells_.SetFirst(row, cells_.Text(std::string(date)), cells_.Text(std::string(period)));
}

void ScheduleTable::ChooseFirstColumn(std::int32_t choice) {
  firstChoice_ = choice;
  cells_.ChooseFirstColumn(choice);
}
