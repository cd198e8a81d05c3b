#pragma once
// Writes one saved input back into its field as the text the user would have typed. The field
// checks the text and the window's text-change handler runs as for typing; the window's flags,
// set by the caller, decide what that handler does.
#include <cstdint>

class WMain;

namespace memory {

// Slot `slot` into FieldDate(index) for the first and second date, into FieldInput(index) for
// every other slot, shown or hidden; the caret then stands at the end of the field's text.
//
// Decimals: percentages (the rate slots) show the percentage decimals, every other number the
// selected currency's, unless the preference that keeps the typed decimals on a switch of
// calculation is on or the application is showing the inputs again after a change of the
// system's separators: then the decimals the value was typed with. Counts, terms and ages show
// no decimals, a market quote always its typed decimals, the holiday year plain digits. A
// slot without a value leaves the text as it is, except where an empty text or a default reads
// better: no date, no days to add, no market quote, no periodic change (empty), no deferred
// periods ("1"). A negative periodic change is not offered to a perpetuity, whose field takes
// none.
void InputRestoreField(WMain& w, std::int32_t index, std::int32_t slot);

}  // namespace memory
