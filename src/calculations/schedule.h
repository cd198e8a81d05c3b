#pragma once
// A schedule as typed rows: what a calculation's period-by-period table holds before anything
// formats it. Each cell is a number with its kind (an amount, a rate, a count, a factor), a
// date, a text of the schedule's own (a holiday's name, a frequency), one of the marks the rows
// show (an ellipsis, "infinite", "unknown", a total, a balloon or residual row), or empty. A
// number can carry a mark before it: an extra principal payment ("+ 203.28") or a goal not
// reached ("> 10,000.00").
//
// Column 1 of a row holds either two cells, the date of the row and its period, of which the
// window shows the one its first-column choice names, or a single cell (a label, a holiday's
// date) shown whatever the choice.
//
// The schedule functions of this folder write rows from the typed terms of their calculation;
// the window formats a cell only where it shows, copies, exports or prints it. Rows and columns
// are counted from 1 when written, as the tables are described; a write outside the rows is
// refused and counted.
//
// A long schedule reports how far it has come and may be stopped through a ScheduleRun; a
// stopped schedule is incomplete and is thrown away by whoever stopped it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculations/conventions.h"

namespace calculations {

enum class CellKind : std::uint8_t {
  Empty,
  // Money, shown with the cell's decimals and grouped.
  Amount,
  // A percentage (5 % is 5), shown with the percentage decimals of the settings.
  Rate,
  // A count (periods, payments, days), shown with the cell's decimals.
  Count,
  // A pure number (a compound-interest factor, a year fraction, a Greek), with the cell's
  // decimals.
  Factor,
  // A day number, shown as a short date in the system's order.
  Date,
  // A day number, shown as a long date.
  LongDate,
  // A text of the schedule's own (Schedule::texts).
  Text,
  // A mark alone (CellMark), no value.
  Mark,
  // Two counts shown as "a/b": the whole periods (value) and the odd days (day) of a span.
  CountPair,
};

enum class CellMark : std::uint8_t {
  None,
  // Before a number: a payment that includes an extra principal payment.
  ExtraPayment,
  // Before a number: at least this much (a goal the schedule cannot reach in its term).
  AtLeast,
  // Alone: the row that stands for the rows left out ("...").
  Ellipsis,
  // Alone: without bound ("∞").
  Infinite,
  // Alone: falling without bound ("- ∞").
  MinusInfinite,
  // Alone: not known within the term ("?").
  Unknown,
  // Alone, in column 1: the totals row.
  Totals,
  // Alone, in column 1: the balloon payment's row.
  Balloon,
  // Alone, in column 1: the lease's residual row.
  Residual,
};

struct ScheduleCell {
  // Amount, Rate, Count, Factor.
  double value = 0;
  // Date and LongDate: the day number; Text: the index into Schedule::texts.
  std::int32_t day = 0;
  CellKind kind = CellKind::Empty;
  CellMark mark = CellMark::None;
  // Amount, Count, Factor: the decimals shown; Rate: those given, or kSettingsDecimals for the
  // percentage decimals of the settings.
  std::int8_t decimals = 0;
  // False for a cell never written (it shows nothing, like an empty one).
  bool written = false;

  static ScheduleCell Amount(double v, std::int32_t decimals);
  static constexpr std::int8_t kSettingsDecimals = -1;
  // A percentage with the settings' percentage decimals, or with `decimals` of its own (a rate
  // shown as the results show it).
  static ScheduleCell Rate(double percent);
  static ScheduleCell Rate(double percent, std::int32_t decimals);
  static ScheduleCell Count(double v, std::int32_t decimals = 0);
  static ScheduleCell Factor(double v, std::int32_t decimals);
  static ScheduleCell Date(std::int32_t day);
  static ScheduleCell LongDate(std::int32_t day);
  // "whole/odd": the whole periods and the odd days of a span.
  static ScheduleCell CountPair(std::int32_t whole, std::int32_t odd);
  static ScheduleCell Marked(CellMark mark);
  // A written cell that shows nothing.
  static ScheduleCell Blank();
  // The same number with `mark` before it.
  ScheduleCell With(CellMark m) const {
    ScheduleCell c = *this;
    c.mark = m;
    return c;
  }
  bool IsNumber() const {
    return kind == CellKind::Amount || kind == CellKind::Rate || kind == CellKind::Count || kind == CellKind::Factor;
  }
  bool operator==(const ScheduleCell&) const = default;
};

struct ScheduleRow {
  // Column 1: the date and the period when dateAndPeriod, else `first` alone.
  ScheduleCell first;
  ScheduleCell period;
  bool dateAndPeriod = false;
  // Columns 2 to 5.
  std::array<ScheduleCell, 4> values{};
};

class Schedule {
public:
  // At most this many columns: column 1 and four value columns.
  static constexpr std::int32_t kMaxColumns = 5;
  // The first-column choices.
  static constexpr std::int32_t kShowDates = 0;
  static constexpr std::int32_t kShowPeriods = 1;

  std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  const std::vector<ScheduleRow>& Rows() const { return rows_; }
  // Row `row` counted from 0; nullptr outside the rows.
  const ScheduleRow* Row(std::int32_t row) const;
  // The cell of row `row` and column `column`, both from 0; column 0 is the date (or the single
  // cell) of column 1. An empty cell outside the table.
  const ScheduleCell& Cell(std::int32_t row, std::int32_t column) const;
  const std::vector<std::string>& Texts() const { return texts_; }
  // The text of a Text cell; empty for any other.
  const std::string& TextOf(const ScheduleCell& cell) const;
  // Whether SetRowCount was called: a schedule never set up leaves the list as it was.
  bool RowsSet() const { return rowsSet_; }
  // The first-column choice the schedule ends with, when it makes one.
  std::optional<std::int32_t> FirstColumnChoice() const { return choice_; }
  // Writes refused because their row or column lay outside the table.
  std::int32_t RefusedWrites() const { return refused_; }
  // Whether the run was stopped before the last row: the rows are incomplete.
  bool Stopped() const { return stopped_; }
  // Bytes the schedule holds for its rows, by capacity.
  std::size_t RowBytes() const;

  // Empties the schedule and gives it `rows` empty rows; 0 or fewer leaves it empty.
  void SetRowCount(std::int32_t rows);
  // Cell (row, column), rows from 1, columns 1 to kMaxColumns; column 1 as a single cell.
  void Set(std::int32_t row, std::int32_t column, ScheduleCell cell);
  // Column 1 of `row` with its date and its period.
  void SetFirst(std::int32_t row, ScheduleCell date, ScheduleCell period);
  // Every cell of `row` the mark `mark` (the ellipsis row).
  void SetMarkRow(std::int32_t row, CellMark mark);
  // A Text cell holding `text`.
  ScheduleCell Text(std::string text);
  // Ends the schedule showing `choice` in column 1.
  void ChooseFirstColumn(std::int32_t choice) { choice_ = choice; }
  void MarkStopped() { stopped_ = true; }

private:
  std::vector<ScheduleRow> rows_;
  std::vector<std::string> texts_;
  std::optional<std::int32_t> choice_;
  std::int32_t refused_ = 0;
  bool rowsSet_ = false;
  bool stopped_ = false;
};

// How far a schedule has come, and whether it is to stop: a bar from 0 to n moved to k, or one
// without a range (Start). A schedule asks Stop() as it goes and, when told so, marks itself
// stopped and returns at once.
class ScheduleRun {
public:
  virtual ~ScheduleRun() = default;
  virtual void Start() = 0;
  virtual void Reset(std::int32_t n) = 0;
  virtual void Increment(std::int32_t k) = 0;
  virtual void Done() = 0;
  virtual bool Stop() const { return false; }
};

// A run that shows nothing and never stops: for schedules computed with no window.
class QuietRun final : public ScheduleRun {
public:
  void Start() override {}
  void Reset(std::int32_t) override {}
  void Increment(std::int32_t) override {}
  void Done() override {}
};

// What the window hands every schedule when it runs: the day of period 0 (today, or the start
// date the user set), the rule that moves a date off a non-business day, and the first-column
// choice (kShowDates or kShowPeriods) that a schedule whose column 1 can switch ends with.
struct ScheduleStart {
  std::int32_t startDay = 0;
  std::int32_t adjustment = 0;
  std::int32_t firstColumnChoice = Schedule::kShowDates;
};

// Where column 1's dates come from: the day of period 0 (today, or the start date the user set),
// the payment periods a year, and the rule that moves a date off a non-business day. The date of
// period m is always stepped from the start, never from the previous row, so that a start on
// the 31st does not drift after a shorter month.
struct ScheduleDates {
  std::int32_t startDay = 0;
  PeriodsPerYear periodsPerYear = PeriodsPerYear::kMonthly;
  std::int32_t adjustment = 0;
  ScheduleDates() = default;
  ScheduleDates(const ScheduleStart& start, PeriodsPerYear perYear)
      : startDay(start.startDay), periodsPerYear(perYear), adjustment(start.adjustment) {}
  // The day of payment period m.
  std::int32_t Day(std::int32_t m) const;
};

}  // namespace calculations
