#pragma once
// Emptying the inputs before a calculation's inputs are shown anew and when the user clears
// them.
class WMain;

namespace memory {

// Outside a restore, puts both periods pop-ups on their default rows (each raising its change
// handling as a choice would); then empties every visible number and date field through its
// model, so that the text-change handlers run under the caller's flags. Hidden fields keep
// their text: an option that hid a field within the calculation finds it again when it shows
// the field. The saved inputs are not touched: the next save records the emptied fields' slots
// as holding no value.
void InputClear(WMain& w);

// Empties every number and date field, shown or hidden, through its model; the periods pop-ups
// keep their rows. A switch of calculation runs it once the inputs of the calculation left are
// saved: a text an option left in a field it hid would otherwise come back in the next
// calculation that shows the field, as a value of another quantity wherever the restore finds no
// saved value for it.
void InputClearAll(WMain& w);

}  // namespace memory
