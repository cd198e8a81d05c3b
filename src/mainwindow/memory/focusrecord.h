#pragma once
// The record of which input row last had the keyboard focus (WMain::SavedFocusField), kept so that
// the focus can return to that row after the fields were emptied and filled again.
#include <cstdint>

class WMain;

namespace memory {

// Clears the HasFocus flags of the six number fields, the two date fields and the details
// list; a got-focus handler then sets its own control's flag.
void ClearFocusData(WMain& w);
// Records the focus of date field k in the entry of the input row whose caption is level with
// it (same top); the other rows keep their entries, so a number field's row remembered before
// stays remembered beside the date's. A focus that the window hands on from a
// hidden or disabled control records nothing.
void InputSaveFocusDate(WMain& w, std::int32_t k);
// Empties the focus label.
void DisplayFocusData(WMain& w);

}  // namespace memory
