#pragma once
// Operations that any list box of the calculator can use as if they were its own: the column
// under a horizontal mouse position, and adding and removing rows in bulk.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kinds.h"

namespace MExtendListbox {

// The 0-based column at x, measured in pixels from the list's left edge as its mouse events
// give it, with the list's horizontal scrolling added. A position on a column's right border
// belongs to that column; anything up to the width of column 0, negative positions included,
// is column 0; -1 beyond the last column and for a list without columns.
std::int32_t ColumnClicked(const platform::ListBox& list, std::int32_t x);
// The same, for the list's mouse-move event.
std::int32_t MouseOverColumn(const platform::ListBox& list, std::int32_t x);
// The selected rows from the top as text for a drag: in each row the cells of every column but
// the last followed by a TAB, then the last cell followed by a LF; empty when no row is selected.
std::string SelectedRowsText(const platform::ListBox& list);
// Appends n empty rows; nothing for n <= 0.
void AddRows(platform::ListBox& list, std::int32_t n);
// Empties the list. When rows were selected, Change is raised once, with the list empty.
void RemoveAllRows(platform::ListBox& list);

// The width in pixels that each column has on screen, from the list's column-widths text and
// width. The text is a comma-separated list with one entry per column: a number of pixels
// ("90"), a share of the list's width ("20%"), or a share of what the others leave ("*", "2*").
// Missing and unreadable entries count as "*".
std::vector<std::int32_t> ColumnWidthsInPixels(const platform::ListBox& list);

}  // namespace MExtendListbox
