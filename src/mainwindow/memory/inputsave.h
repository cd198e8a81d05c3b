#pragma once
// Saving the inputs the window shows into their quantity slots (savemap.h).
class WMain;

namespace memory {

// Runs the save steps of WMain::LastCalc, the calculation whose fields the window shows (during a
// switch the new id is already in the document values, the fields still the old ones'); does
// nothing while IsRestoring is set. The pop-up codes are written as values only, whatever the
// pop-ups show. Option handlers call it before they store a new code, so the inputs go into the
// slots of the option they were typed under.
void InputSave(WMain& w);

}  // namespace memory
