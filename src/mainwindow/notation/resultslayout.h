#pragma once
// The layout of the four result buttons below the inputs, by layout code:
//   11  two full-width rows, buttons 0 and 1 (2 and 3 hidden where they stand);
//   22  two rows of two: buttons 0 and 2 above, 1 and 3 below;
//    3  three full-width rows, buttons 0, 2 and 3 (1 hidden).
// Any other code lays out nothing. A full-width row runs from one pixel left of the window to
// one pixel past its right edge, so only its top and bottom borders show; the two columns of
// layout 22 share their middle border. Only bounds and visibility change here: the owner of
// the captions redraws the buttons.
#include <cstdint>

class WMain;

namespace notation {
// Stores the code in the calculation record (whatever its value) and applies its layout.
void ResultsSetup(WMain& w, std::int32_t layout);
// Fits the widths of the layout applied last to the window's width, after a resize.
void ResultsResized(WMain& w);
}  // namespace notation
