#pragma once
// The multi-column list of the main window's schedules and of the currencies found by the
// find-currency dialog. Its owners fill it through a small vocabulary: columns and their widths
// in one call, cells addressed from 1 (a wrong address beeps), rows added and removed in bulk,
// select and deselect all, and a forced relayout. It answers the Edit menu's Copy, copying the
// selected rows as TAB- and LF-separated text that pastes into a spreadsheet, and Select All.
// A schedule's rows are not written into it: the list is given them (ListBox::SetRows) and
// reads them where they stand; reading, selection, Copy and Select All work alike on both.
#include <cstdint>
#include <string>

#include "platform/kinds.h"

class DetailTable : public platform::ListBox {
public:
  explicit DetailTable(std::string name, int index = -1);
  std::string_view Kind() const override { return "DetailTable"; }

  // Whether the list has the keyboard focus as its owner reports it; only Select All reads it.
  // It stands for the framework's focus on purpose: the owner also clears it when the details
  // area closes.
  bool HasFocus() const { return hasFocus_; }
  void SetHasFocus(bool focus) { hasFocus_ = focus; }

  // Height of a row in pixels as the owner's form sets it; 0 leaves it to the renderer. The
  // heading row has the same height.
  std::int32_t DefaultRowHeight = 0;

  // Sets the column count, then the column-widths text ("90, 90, 50, 80, 80").
  void SetColumns(std::int32_t count, const std::string& widths);
  // Row and column from 1. Outside the list: the system beep and no change.
  void SetCell(std::int32_t row, std::int32_t column, const std::string& text);
  // Row and column from 1. Outside the list: the empty string, without a beep.
  std::string GetCell(std::int32_t row, std::int32_t column) const;
  // Appends n empty rows; nothing for n <= 0.
  void AddRows(std::int32_t n);
  void RemoveAllRows();
  void SelectAll();
  void DeSelectAll();
  // Makes the list lay itself out and redraw, its size unchanged.
  void Touch();

  // The selected rows in list order, each cell followed by a TAB (the last one too) and each row
  // by a LF; empty when no row is selected.
  std::string CopyText() const;
  // The Edit menu's Copy: puts the copy text on the clipboard unless it is empty (the clipboard
  // then stays as it was). Handled in every case.
  bool EditCopy();
  // The Edit menu's Select All: selects every row when the list has the focus. Handled in every
  // case.
  bool EditSelectAll();

private:
  bool hasFocus_ = false;
};
