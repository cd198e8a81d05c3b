#pragma once
// The details area beneath the result buttons: showing it grows the main window downwards to
// the details height the user last had (at least 502 pixels in all), lays out the columns of the
// current calculation and recalculates, so that the schedule fills the list; hiding it shrinks
// the window to its upper part, 293 pixels, and locks the height there. The rows stay while the
// area is hidden.
#include <cstdint>

class WMain;

namespace details {

// Shows (true) or hides (false) the details area; the call does not look at the current state.
void DetailShow(WMain& w, bool show);
// Empties the details list and its companion list of periods and dates and gives each `rows`
// empty rows (none for 0 or less); columns, widths and headings stay.
void DetailSetup(WMain& w, std::int32_t rows);

}  // namespace details
