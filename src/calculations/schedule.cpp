#include "calculations/schedule.h"

#include <utility>

#include "dates/datestepping.h"

namespace calculations {

namespace {
ScheduleCell Number(CellKind kind, double v, std::int32_t decimals) {
  ScheduleCell c;
  c.kind = kind;
  c.value = v;
  c.decimals = static_cast<std::int8_t>(decimals < 0 ? 0 : decimals > 30 ? 30 : decimals);
  c.written = true;
  return c;
}
ScheduleCell OfDay(CellKind kind, std::int32_t day) {
  ScheduleCell c;
  c.kind = kind;
  c.day = day;
  c.written = true;
  return c;
}
const ScheduleCell kNoCell{};
const std::string kNoText;
}  // namespace

ScheduleCell ScheduleCell::Amount(double v, std::int32_t decimals) { return Number(CellKind::Amount, v, decimals); }
ScheduleCell ScheduleCell::Rate(double percent) {
  ScheduleCell c = Number(CellKind::Rate, percent, 0);
  c.decimals = kSettingsDecimals;
  return c;
}
ScheduleCell ScheduleCell::Rate(double percent, std::int32_t decimals) {
  return Number(CellKind::Rate, percent, decimals);
}
ScheduleCell ScheduleCell::Count(double v, std::int32_t decimals) { return Number(CellKind::Count, v, decimals); }
ScheduleCell ScheduleCell::Factor(double v, std::int32_t decimals) { return Number(CellKind::Factor, v, decimals); }
ScheduleCell ScheduleCell::Date(std::int32_t day) { return OfDay(CellKind::Date, day); }
ScheduleCell ScheduleCell::LongDate(std::int32_t day) { return OfDay(CellKind::LongDate, day); }
ScheduleCell ScheduleCell::CountPair(std::int32_t whole, std::int32_t odd) {
  ScheduleCell c = OfDay(CellKind::CountPair, odd);
  c.value = whole;
  return c;
}

ScheduleCell ScheduleCell::Marked(CellMark m) {
  ScheduleCell c;
  c.kind = CellKind::Mark;
  c.mark = m;
  c.written = true;
  return c;
}

ScheduleCell ScheduleCell::Blank() {
  ScheduleCell c;
  c.written = true;
  return c;
}

const ScheduleRow* Schedule::Row(std::int32_t row) const {
  if (row < 0 || row >= RowCount()) return nullptr;
  return &rows_[static_cast<std::size_t>(row)];
}

const ScheduleCell& Schedule::Cell(std::int32_t row, std::int32_t column) const {
  const ScheduleRow* r = Row(row);
  if (r == nullptr || column < 0 || column >= kMaxColumns) return kNoCell;
  if (column == 0) return r->first;
  return r->values[static_cast<std::size_t>(column - 1)];
}

const std::string& Schedule::TextOf(const ScheduleCell& cell) const {
  if (cell.kind != CellKind::Text || cell.day < 0 || cell.day >= static_cast<std::int32_t>(texts_.size()))
    return kNoText;
  return texts_[static_cast<std::size_t>(cell.day)];
}

std::size_t Schedule::RowBytes() const {
  std::size_t bytes = rows_.capacity() * sizeof(ScheduleRow) + texts_.capacity() * sizeof(std::string);
  for (const std::string& t : texts_) bytes += t.capacity();
  return bytes;
}

void Schedule::SetRowCount(std::int32_t rows) {
  rowsSet_ = true;
  rows_.assign(rows > 0 ? static_cast<std::size_t>(rows) : 0, ScheduleRow{});
  texts_.clear();
}

void Schedule::Set(std::int32_t row, std::int32_t column, ScheduleCell cell) {
  if (row < 1 || row > RowCount() || column < 1 || column > kMaxColumns) {
    ++refused_;
    return;
  }
  ScheduleRow& r = rows_[static_cast<std::size_t>(row - 1)];
  if (column == 1) {
    r.first = cell;
    r.period = ScheduleCell{};
    r.dateAndPeriod = false;
    return;
  }
  r.values[static_cast<std::size_t>(column - 2)] = cell;
}

void Schedule::SetFirst(std::int32_t row, ScheduleCell date, ScheduleCell period) {
  if (row < 1 || row > RowCount()) {
    ++refused_;
    return;
  }
  ScheduleRow& r = rows_[static_cast<std::size_t>(row - 1)];
  r.first = date;
  r.period = period;
  r.dateAndPeriod = true;
}

void Schedule::SetMarkRow(std::int32_t row, CellMark mark) {
  const ScheduleCell cell = ScheduleCell::Marked(mark);
  SetFirst(row, cell, cell);
  for (std::int32_t column = 2; column <= kMaxColumns; ++column) Set(row, column, cell);
}

ScheduleCell Schedule::Text(std::string text) {
  ScheduleCell c;
  c.kind = CellKind::Text;
  c.day = static_cast<std::int32_t>(texts_.size());
  c.written = true;
  texts_.push_back(std::move(text));
  return c;
}

std::int32_t ScheduleDates::Day(std::int32_t m) const {
  return MDates::AdjustDate(startDay, PerYear(periodsPerYear), m, adjustment);
}

}  // namespace calculations
