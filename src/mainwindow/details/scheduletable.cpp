/*
 * Keeps the cell texts of a schedule in one growing buffer, with six pieces per row that point
 * into it. SetRowCount must come before the cell writes, since it sizes the rows and drops earlier
 * content. Writers count from 1 and readers from 0, and both are mapped to the same pieces. The
 * views that readers return point into the buffer, so a later write can invalidate them.
 */
#include "mainwindow/details/scheduletable.h"

#include <utility>

std::string_view ScheduleTable::Heading(std::int32_t column) const {
  if (column < 0 || column >= ColumnCount()) return {};
  return columns_[static_cast<std::size_t>(column)].heading;
}

std::string_view ScheduleTable::Text(Piece p) const {
  // An unset offset must not reach substr, which throws when the offset lies past the end of the
  // text.
  if (p.offset == kUnset) return {};
  return std::string_view(text_).substr(p.offset, p.size);
}

// Offsets stay valid when the buffer reallocates, where pointers would not. They are 32 bits wide,
// so the buffer has to stay below kUnset bytes. An empty text still gets a real offset and so
// counts as written.
ScheduleTable::Piece ScheduleTable::Store(std::string_view text) {
  Piece p;
  p.offset = static_cast<std::uint32_t>(text_.size());
  p.size = static_cast<std::uint32_t>(text.size());
  text_.append(text);
  return p;
}

std::string_view ScheduleTable::Cell(std::int32_t row, std::int32_t column) const {
  if (!Inside(row) || column < 0 || column >= kMaxColumns) return {};
  // Column 0 owns pieces 0 and 1, which shifts the others by one: reading column 2 gives piece 3,
  // the one SetCell fills for column 3.
  if (column > 0) return Text(At(row, column + 1));
  if (!HasDateAndPeriod(row)) return Text(At(row, 0));
  if (firstChoice_ == kShowDates) return Text(At(row, 0));
  if (firstChoice_ == kShowPeriods) return Text(At(row, 1));
  return {};
}

std::string_view ScheduleTable::DateText(std::int32_t row) const {
  return HasDateAndPeriod(row) ? Text(At(row, 0)) : std::string_view();
}

std::string_view ScheduleTable::PeriodText(std::int32_t row) const {
  return HasDateAndPeriod(row) ? Text(At(row, 1)) : std::string_view();
}

bool ScheduleTable::HasDateAndPeriod(std::int32_t row) const {
  return Inside(row) && (rowFlags_[static_cast<std::size_t>(row)] & kDateAndPeriod) != 0;
}

bool ScheduleTable::IsWritten(std::int32_t row, std::int32_t column) const {
  if (!Inside(row) || column < 0 || column >= kMaxColumns) return false;
  // Piece 0 is enough for column 0, as both ways of writing it fill that piece.
  return At(row, column == 0 ? 0 : column + 1).offset != kUnset;
}

std::size_t ScheduleTable::RowBytes() const {
  return pieces_.capacity() * sizeof(Piece) + rowFlags_.capacity() + text_.capacity();
}

// Columns count from 0 here. A heading past the current columns adds default ones up to it.
void ScheduleTable::SetHeading(std::int32_t column, std::string heading) {
  if (column < 0 || column >= kMaxColumns) return;
  if (column >= ColumnCount()) columns_.resize(static_cast<std::size_t>(column) + 1);
  columns_[static_cast<std::size_t>(column)].heading = std::move(heading);
}

// Columns, first-column choice and the refused count survive this call; only the rows and their
// texts are reset.
void ScheduleTable::SetRowCount(std::int32_t rows) {
  rowsSet_ = true;
  const std::size_t n = rows > 0 ? static_cast<std::size_t>(rows) : 0;
  pieces_.assign(n * kPieces, Piece{});
  rowFlags_.assign(n, 0);
  text_.clear();
}

void ScheduleTable::SetCell(std::int32_t row, std::int32_t column, std::string_view text) {
  if (!Inside(row - 1) || column < 1 || column > kMaxColumns) {
    ++refused_;
    return;
  }
  const auto at = static_cast<std::size_t>(row - 1);
  if (column == 1) {
    // Back to a single text: the flag is cleared and the period piece unset, so nothing remains of
    // an earlier date and period.
    rowFlags_[at] = static_cast<std::uint8_t>(rowFlags_[at] & ~kDateAndPeriod);
    pieces_[at * kPieces] = Store(text);
    pieces_[at * kPieces + 1] = Piece{};
    return;
  }
  pieces_[at * kPieces + static_cast<std::size_t>(column)] = Store(text);
}

void ScheduleTable::SetFirstColumn(std::int32_t row, std::string_view date, std::string_view period) {
  if (!Inside(row - 1)) {
    ++refused_;
    return;
  }
  const auto at = static_cast<std::size_t>(row - 1);
  rowFlags_[at] = static_cast<std::uint8_t>(rowFlags_[at] | kDateAndPeriod);
  pieces_[at * kPieces] = Store(date);
  pieces_[at * kPieces + 1] = Store(period);
}

void ScheduleTable::ChooseFirstColumn(std::int32_t choice) {
  firstChoice_ = choice;
  firstChosen_ = true;
}
