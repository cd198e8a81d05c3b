#pragma once
// A schedule as a value: what the details list shows for one run of a calculation's schedule.
// It holds the columns (heading, minimum width, alignment) and the rows, every cell formatted
// once, as text. A schedule body writes it; the details list, the export, the printout and the
// copy read it. It knows nothing of windows or controls.
//
// Column 1 of a row has two texts, the date of the row and its period ("3/15/2010" and "1"),
// and the table shows the one its first-column choice names (0 dates, 1 periods). A row whose
// column 1 was written as a single text (a label, "Totals", a holiday's date) shows that text
// whatever the choice.
//
// Addresses: the writing side counts rows and columns from 1, as the bodies do; the reading
// side counts from 0, as a list model does. A write outside the rows is refused and counted
// (the list it replaces beeped at one).
//
// The texts live in one buffer per table and a cell is an offset and a length into it, so a row
// costs a few dozen bytes besides its text. Overwriting a cell leaves its old text unused in the
// buffer; bodies overwrite a cell or two at most.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  // At most this many columns: column 1 and four value columns.
  static constexpr std::int32_t kMaxColumns = 5;
  // The first-column choices.
  static constexpr std::int32_t kShowDates = 0;
  static constexpr std::int32_t kShowPeriods = 1;

  // Reading (from 0).

  std::int32_t RowCount() const { return static_cast<std::int32_t>(rowFlags_.size()); }
  // The columns as the list is laid out for the calculation; empty when it has no layout.
  const std::vector<ScheduleColumn>& Columns() const { return columns_; }
  std::int32_t ColumnCount() const { return static_cast<std::int32_t>(columns_.size()); }
  // The heading of column `column`; empty outside the columns.
  std::string_view Heading(std::int32_t column) const;
  // The text that the list shows in row `row`, column `column`; empty outside the table and for
  // a cell never written. Column 0 is the first column as the choice shows it.
  std::string_view Cell(std::int32_t row, std::int32_t column) const;
  // Both texts of column 0 of row `row` (empty for a single-text row and outside the table).
  std::string_view DateText(std::int32_t row) const;
  std::string_view PeriodText(std::int32_t row) const;
  // Whether row `row`'s column 0 holds a date and a period (false for a single text or none).
  bool HasDateAndPeriod(std::int32_t row) const;
  // Whether cell (row, column) was written at all.
  bool IsWritten(std::int32_t row, std::int32_t column) const;
  // The first-column choice: kShowDates or kShowPeriods.
  std::int32_t FirstColumnChoice() const { return firstChoice_; }
  // Whether the body ended by choosing the first column (its heading then follows the choice).
  bool FirstColumnChosen() const { return firstChosen_; }
  // Writes refused because their row or column lay outside the table.
  std::int32_t RefusedWrites() const { return refused_; }
  // Bytes the table holds for its rows (the cells, the row marks and the text buffer), by
  // capacity: what a benchmark reports per row.
  std::size_t RowBytes() const;

  // Writing (from 1).

  void SetColumns(std::vector<ScheduleColumn> columns) { columns_ = std::move(columns); }
  void SetHeading(std::int32_t column, std::string heading);
  // Empties the table and gives it `rows` empty rows; 0 or fewer leaves it empty.
  void SetRowCount(std::int32_t rows);
  // Whether SetRowCount was called: a table never set up leaves the list as it was.
  bool RowsSet() const { return rowsSet_; }
  // Cell (row, column), columns 1 to kMaxColumns; column 1 as a single text.
  void SetCell(std::int32_t row, std::int32_t column, std::string_view text);
  // Column 1 of `row` with its two texts.
  void SetFirstColumn(std::int32_t row, std::string_view date, std::string_view period);
  // Shows the dates or the periods in column 1 from now on.
  void SetFirstColumnChoice(std::int32_t choice) { firstChoice_ = choice; }
  // The body's last step of a schedule whose column 1 can switch: shows `choice` and marks it.
  void ChooseFirstColumn(std::int32_t choice);

private:
  // A cell is a piece of text_. kUnset marks a cell never written.
  struct Piece {
    std::uint32_t offset = kUnset;
    std::uint32_t size = 0;
  };
  static constexpr std::uint32_t kUnset = 0xFFFFFFFFu;
  // Per row: the date (or the single text) of column 1, the period, then columns 2 to 5.
  static constexpr std::int32_t kPieces = kMaxColumns + 1;
  static constexpr std::uint8_t kDateAndPeriod = 1;

  std::string_view Text(Piece p) const;
  Piece Store(std::string_view text);
  bool Inside(std::int32_t row) const { return row >= 0 && row < RowCount(); }
  const Piece& At(std::int32_t row, std::int32_t piece) const {
    return pieces_[static_cast<std::size_t>(row) * kPieces + static_cast<std::size_t>(piece)];
  }

  std::vector<ScheduleColumn> columns_;
  std::vector<Piece> pieces_;
  std::vector<std::uint8_t> rowFlags_;
  std::string text_;
  std::int32_t firstChoice_ = kShowDates;
  bool firstChosen_ = false;
  bool rowsSet_ = false;
  std::int32_t refused_ = 0;
};

// How far a run has come, for the window's progress bar: the run calls these as the bar's own
// steps are called today (a bar from 0 to n, moved to k, closed; or one without a range).
class ScheduleProgress {
public:
  virtual ~ScheduleProgress() = default;
  virtual void start() = 0;
  virtual void reset(std::int32_t n) = 0;
  virtual void increment(std::int32_t k) = 0;
  virtual void done() = 0;
};

// A progress that shows nothing: for runs with no window.
class NoScheduleProgress final : public ScheduleProgress {
public:
  void start() override {}
  void reset(std::int32_t) override {}
  void increment(std::int32_t) override {}
  void done() override {}
};
