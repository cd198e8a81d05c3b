#pragma once
// What the user does on the details list: presses and releases on its heading, pointer
// movement, dragging rows, focus, and the grey line under every cell.
//
// The heading zone is the top strip of the list down to and including the list's row height
// (16): a press there is taken from the list, so that it neither selects rows nor sorts, and
// its release, when it is again in the heading zone and on the first column, switches that
// column between dates and periods (or years) where the calculation allows it; with Shift and
// dates shown it opens the date-options sheet instead. The help tag that pointer movement sets
// always tells what the next click does.
#include <cstdint>

class WMain;
namespace platform {
class CellGraphics;
struct DragItem;
}  // namespace platform

namespace details {

// Right-aligns list columns 2, 3 and 4; the alignment of each calculation overrides it later.
void DetailField_Open(WMain& w);
// Clears the focus flags of the window, sets the list's flag, then refreshes the focus display.
void DetailField_GotFocus(WMain& w);
void DetailField_LostFocus(WMain& w);
// True in the heading zone: the list leaves the press alone and its release comes to MouseUp.
bool DetailField_MouseDown(WMain& w, std::int32_t x, std::int32_t y);
void DetailField_MouseUp(WMain& w, std::int32_t x, std::int32_t y);
void DetailField_MouseMove(WMain& w, std::int32_t x, std::int32_t y);
// The light-grey line along the cell's bottom pixel row; false leaves the background and the
// selection to the list.
bool DetailField_CellBackgroundPaint(WMain& w, platform::CellGraphics& g, std::int32_t row, std::int32_t column);
// The selected rows as TAB- and LF-separated text, with the arrow pointer; with no row selected
// the drag stays as the list made it. Always lets the drag start.
bool DetailField_DragRow(WMain& w, platform::DragItem& drag, std::int32_t row);

}  // namespace details
