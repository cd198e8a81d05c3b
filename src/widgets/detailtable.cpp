/*
 * Puts cells addressed from 1 on top of a list box that counts from 0, and answers the Edit menu
 * through handlers registered in the constructor. Copy gathers the selected rows as text for the
 * clipboard, while Select All depends on the focus flag that the owner sets.
 */
#include "widgets/detailtable.h"

#include "platform/services.h"
#include "widgets/mextendlistbox.h"

DetailTable::DetailTable(std::string name, int index) : ListBox(std::move(name), index) {
  SetMenuHandler("EditCopy", [this](platform::MenuItem&) { return EditCopy(); });
  SetMenuHandler("EditSelectAll", [this](platform::MenuItem&) { return EditSelectAll(); });
}

void DetailTable::SetColumns(std::int32_t count, const std::string& widths) {
  SetColumnCount(count);
  SetColumnWidths(widths);
}

void DetailTable::SetCell(std::int32_t row, std::int32_t column, const std::string& text) {
  if (row < 1 || row > ListCount() || column < 1 || column > ColumnCount()) {
    platform::Beep();
    return;
  }
  ListBox::SetCell(row - 1, column - 1, text);
}

std::string DetailTable::GetCell(std::int32_t row, std::int32_t column) const {
  if (row < 1 || row > ListCount() || column < 1 || column > ColumnCount()) return "";
  return Cell(row - 1, column - 1);
}

void DetailTable::AddRows(std::int32_t n) { MExtendListbox::AddRows(*this, n); }

void DetailTable::RemoveAllRows() { MExtendListbox::RemoveAllRows(*this); }

void DetailTable::SelectAll() {
  for (int r = 0; r < ListCount(); ++r) SetSelected(r, true);
}

void DetailTable::DeSelectAll() {
  for (int r = 0; r < ListCount(); ++r) SetSelected(r, false);
}

// Makes two real width changes, for example 300 to 301 and back to 300, so the list ends as wide
// as it was.
void DetailTable::Touch() {
  SetWidth(Width() + 1);
  SetWidth(Width() - 1);
}

std::string DetailTable::CopyText() const {
  std::string text;
  const platform::ListRows& rows = Rows();
  for (int r = 0; r < ListCount(); ++r) {
    if (!Selected(r)) continue;
    for (int c = 0; c < ColumnCount(); ++c) {
      text += rows.Cell(r, c);
      // A row with the cells "a" and "b" gives a, TAB, b, TAB and then the LF.
      text += '\t';
    }
    text += '\n';
  }
  return text;
}

bool DetailTable::EditCopy() {
  const std::string text = CopyText();
  // A selected row of empty cells still yields its LF, so the text is empty only when no row is
  // selected.
  if (!text.empty()) platform::TheClipboard().SetText(text);
  return true;
}

bool DetailTable::EditSelectAll() {
  if (hasFocus_) SelectAll();
  return true;
}
