#pragma once
// A schedule as the details list shows it: the columns (heading, minimum width, alignment) of
// the calculation's layout and the typed rows of its schedule (calculations/schedule.h). A cell
// becomes text only when it is read, through the one formatter of schedule cells; the workbook
// reads the typed cells themselves. It knows nothing of windows or controls.
//
// Column 1 of a row has two cells, the date of the row and its period, and the table shows the
// one its first-column choice names (0 dates, 1 periods). A row whose column 1 was written as a
// single cell (a label, "Totals", a holiday's date) shows it whatever the choice.
//
// Addresses: the writing side counts rows and columns from 1, as the schedules do; the reading
// side counts from 0, as a list model does. A write outside the rows is refused and counted
// (the list it replaces beeped at one).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculations/schedule.h"

// How a column's cells sit: at the left or the right edge, or as the list already has them.
enum class ScheduleAlign : std::uint8_t { Left, Right, Keep };

// One column of a schedule.
struct ScheduleColumn {
  std::string heading;
  // The least width in points; the list widens a column to fit its heading.
  std::int32_t minWidth = 0;
  ScheduleAlign align = ScheduleAlign::Right;
};

class ScheduleTable {
public:
  using Cells = calculations::Schedule;
  using CellValue = calculations::ScheduleCell;

  static constexpr std::int32_t kMaxColumns = Cells::kMaxColumns;
  // The first-column choices.
  static constexpr std::int32_t kShowDates = Cells::kShowDates;
  static constexpr std::int32_t kShowPeriods = Cells::kShowPeriods;

  // Reading (from 0).

  std::int32_t RowCount() const { return cells_.RowCount(); }
  // The columns as the list is laid out for the calculation; empty when it has no layout.
  const std::vector<ScheduleColumn>& Columns() const { return columns_; }
  std::int32_t ColumnCount() const { return static_cast<std::int32_t>(columns_.size()); }
  // The heading of column `column`; empty outside the columns.
  std::string_view Heading(std::int32_t column) const;
  // The text that the list shows in row `row`, column `column`; empty outside the table and for
  // a cell never written. Column 0 is the first column as the choice shows it.
  std::string Cell(std::int32_t row, std::int32_t column) const;
  // The typed cell behind Cell(row, column).
  const CellValue& TypedCell(std::int32_t row, std::int32_t column) const;
  // Both texts of column 0 of row `row` (empty for a single-cell row and outside the table).
  std::string DateText(std::int32_t row) const;
  std::string PeriodText(std::int32_t row) const;
  // The typed cells behind them (empty cells for a single-cell row).
  const CellValue& DateCell(std::int32_t row) const;
  const CellValue& PeriodCell(std::int32_t row) const;
  // Whether row `row`'s column 0 holds a date and a period (false for a single cell or none).
  bool HasDateAndPeriod(std::int32_t row) const;
  // Whether cell (row, column) was written at all.
  bool IsWritten(std::int32_t row, std::int32_t column) const;
  // The first-column choice: kShowDates or kShowPeriods.
  std::int32_t FirstColumnChoice() const { return firstChoice_; }
  // Whether the schedule ended by choosing the first column (its heading then follows the choice).
  bool FirstColumnChosen() const { return cells_.FirstColumnChoice().has_value(); }
  // Writes refused because their row or column lay outside the table.
  std::int32_t RefusedWrites() const { return cells_.RefusedWrites(); }
  // Bytes the table holds for its rows, by capacity: what a benchmark reports per row.
  std::size_t RowBytes() const { return cells_.RowBytes(); }
  // The typed rows.
  const Cells& Typed() const { return cells_; }
  // The text of a typed cell of this table.
  std::string Text(const CellValue& cell) const;

  // Writing (from 1).

  void SetColumns(std::vector<ScheduleColumn> columns) { columns_ = std::move(columns); }
  void SetHeading(std::int32_t column, std::string heading);
  // The rows of a schedule, whole; its first-column choice, when it made one, becomes the table's.
  void SetRows(Cells cells);
  // Empties the table and gives it `rows` empty rows; 0 or fewer leaves it empty.
  void SetRowCount(std::int32_t rows) { cells_.SetRowCount(rows); }
  // Whether the rows were set: a table never set up leaves the list as it was.
  bool RowsSet() const { return cells_.RowsSet(); }
  // Cell (row, column), columns 1 to kMaxColumns; column 1 as a single cell.
  void Set(std::int32_t row, std::int32_t column, CellValue cell) { cells_.Set(row, column, cell); }
  // The same with a text of the table's own.
  void SetCell(std::int32_t row, std::int32_t column, std::string_view text);
  // Column 1 of `row` with its two cells, or its two texts.
  void SetFirst(std::int32_t row, CellValue date, CellValue period) { cells_.SetFirst(row, date, period); }
  void SetFirstColumn(std::int32_t row, std::string_view date, std::string_view period);
  // Shows the dates or the periods in column 1 from now on.
  void SetFirstColumnChoice(std::int32_t choice) { firstChoice_ = choice; }
  // The last step of a schedule whose column 1 can switch: shows `choice` and marks it.
  void ChooseFirstColumn(std::int32_t choice);

private:
  std::vector<ScheduleColumn> columns_;
  Cells cells_;
  std::int32_t firstChoice_ = kShowDates;
};
