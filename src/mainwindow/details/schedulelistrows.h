#pragma once
// The two details lists reading a schedule where it stands, without a copy of its cells. The
// details list's rows are the table's rows, column 1 showing what the table's first-column
// choice names: after a change of the choice, giving the list the same rows again shows it.
// The hidden list's rows are each row's date (column 0) and period (column 1), both empty for a
// row whose column 1 is a single text.
//
// A cell is formatted as it is read; the text returned stays valid until the next read of the
// same rows, which is how every reader takes it (the list's painting, its copy, the export and
// the printout each use a cell before they read the next).
#include <string>

#include "mainwindow/schedule/scheduletable.h"
#include "platform/kinds.h"

class ScheduleListRows final : public platform::ListRows {
public:
  // The table is read, never copied: it must outlive these rows (the window keeps both).
  explicit ScheduleListRows(const ScheduleTable& table) : table_(table) {}
  int Count() const override { return table_.RowCount(); }
  std::string_view Cell(int row, int column) const override {
    text_ = table_.Cell(row, column);
    return text_;
  }

private:
  const ScheduleTable& table_;
  mutable std::string text_;
};

class SchedulePeriodsDatesRows final : public platform::ListRows {
public:
  explicit SchedulePeriodsDatesRows(const ScheduleTable& table) : table_(table) {}
  int Count() const override { return table_.RowCount(); }
  std::string_view Cell(int row, int column) const override {
    if (column == 0)
      text_ = table_.DateText(row);
    else if (column == 1)
      text_ = table_.PeriodText(row);
    else
      return {};
    return text_;
  }

private:
  const ScheduleTable& table_;
  mutable std::string text_;
};
