#pragma once
// The date captions of the current calculation written again, after a change of the system's
// date format; the table of them is the captions' (captions/datelabels.h).
class WMain;

namespace notation {

// Writes the date captions of the current calculation again, in index order, and nothing else.
void ChangeLabelsDates(WMain& w);

}  // namespace notation
