#pragma once
// Reading typed schedule rows in tests: rows and columns counted from 1 as the schedules write
// them (column 1 is the date, or the single cell, of the first column), a start day, and a run
// that asks a schedule to stop after a number of rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculations/schedule.h"
#include "dates/daynumbers.h"
#include "testpaths.h"

namespace schedulecheck {

// 15 March 2009, a Sunday.
inline std::int32_t StartDay() { return MDates::DaynumberFromDayMonthYear(15, 3, 2009); }

inline calculations::ScheduleStart Start() {
  calculations::ScheduleStart start;
  start.startDay = StartDay();
  return start;
}

inline const calculations::ScheduleCell& At(const calculations::Schedule& s, std::int32_t row, std::int32_t column) {
  return s.Cell(row - 1, column - 1);
}

// The period shown in column 1 of `row`; -1 when the row has none.
inline double Period(const calculations::Schedule& s, std::int32_t row) {
  const calculations::ScheduleRow* r = s.Row(row - 1);
  return r != nullptr && r->dateAndPeriod ? r->period.value : -1;
}

inline std::int32_t Day(const calculations::Schedule& s, std::int32_t row) { return At(s, row, 1).day; }

// An amount cell holding `expected` to 1e-9 of its size, with `decimals` decimals.
inline ::testing::AssertionResult AmountIs(const calculations::Schedule& s, std::int32_t row, std::int32_t column,
                                           double expected, std::int32_t decimals = 2) {
  const calculations::ScheduleCell& c = At(s, row, column);
  const bool near = std::abs(c.value - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
  if (c.kind == calculations::CellKind::Amount && c.mark == calculations::CellMark::None && near &&
      c.decimals == decimals)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << ", column " << column << ": expected the amount "
                                       << std::to_string(expected) << " with " << decimals << " decimals, got kind "
                                       << static_cast<int>(c.kind) << " mark " << static_cast<int>(c.mark) << " value "
                                       << std::to_string(c.value) << " with " << static_cast<int>(c.decimals)
                                       << " decimals";
}

inline ::testing::AssertionResult MarkIs(const calculations::Schedule& s, std::int32_t row, std::int32_t column,
                                         calculations::CellMark mark) {
  const calculations::ScheduleCell& c = At(s, row, column);
  if (c.kind == calculations::CellKind::Mark && c.mark == mark) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << ", column " << column << ": expected the mark "
                                       << static_cast<int>(mark) << ", got kind " << static_cast<int>(c.kind)
                                       << " mark " << static_cast<int>(c.mark) << " value " << c.value;
}

// Column 1 of `row` shows `mark` whether dates or periods are chosen.
inline ::testing::AssertionResult FirstMarkIs(const calculations::Schedule& s, std::int32_t row,
                                              calculations::CellMark mark) {
  const calculations::ScheduleRow* r = s.Row(row - 1);
  const auto is = [mark](const calculations::ScheduleCell& c) {
    return c.kind == calculations::CellKind::Mark && c.mark == mark;
  };
  if (r != nullptr && is(r->first) && (!r->dateAndPeriod || is(r->period))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << ": column 1 does not show the mark "
                                       << static_cast<int>(mark);
}

// Every cell of `row` is the ellipsis.
inline ::testing::AssertionResult EllipsisRow(const calculations::Schedule& s, std::int32_t row) {
  if (!FirstMarkIs(s, row, calculations::CellMark::Ellipsis))
    return FirstMarkIs(s, row, calculations::CellMark::Ellipsis);
  for (std::int32_t column = 2; column <= 5; ++column)
    if (!MarkIs(s, row, column, calculations::CellMark::Ellipsis))
      return MarkIs(s, row, column, calculations::CellMark::Ellipsis);
  return ::testing::AssertionSuccess();
}

// The numbers of the lines of tests/data/mainwindow/details/payments_spreadsheet_reference.txt
// (values of a published spreadsheet-function library) whose first word is `kind`.
inline std::vector<std::vector<double>> SpreadsheetReference(const std::string& kind) {
  std::vector<std::vector<double>> lines;
  std::ifstream in(std::string(CORVEX_TEST_DATA_DIR) + "/mainwindow/details/payments_spreadsheet_reference.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(kind + " ", 0) != 0) continue;
    std::istringstream words(line.substr(kind.size() + 1));
    std::vector<double> numbers;
    for (double x = 0; words >> x;) numbers.push_back(x);
    lines.push_back(numbers);
  }
  return lines;
}

// Whether `actual` is `expected` to 1e-9 of its size.
inline bool Near(double actual, double expected) {
  return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

// A run that answers "stop" from its (limit + 1)th question on.
class StopAfter final : public calculations::ScheduleRun {
public:
  explicit StopAfter(std::int32_t limit) : limit_(limit) {}
  void Start() override {}
  void Reset(std::int32_t) override {}
  void Increment(std::int32_t) override {}
  void Done() override { done = true; }
  bool Stop() const override { return ++asked_ > limit_; }
  std::int32_t Asked() const { return asked_; }
  bool done = false;

private:
  std::int32_t limit_;
  mutable std::int32_t asked_ = 0;
};

}  // namespace schedulecheck
