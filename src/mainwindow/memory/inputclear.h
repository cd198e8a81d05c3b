#pragma once
// Emptying the inputs before a calculation's inputs are shown anew and when the user clears
// them.
class WMain;

namespace memory {

// Outside a restore, puts both periods pop-ups on their default rows (each raising its change
// handling as a choice would); then empties every visible number and date field through its
// model, so that the text-change handlers run under the caller's flags. Hidden fields keep
// their text. The saved inputs are not touched: the next save records the emptied fields'
// slots as holding no value.
void InputClear(WMain& w);

}  // namespace memory
