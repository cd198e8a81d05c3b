#pragma once
// Writing the saved inputs back into the fields of the current calculation, after a switch of
// calculation, a change of an option that changes what the fields mean, a change of currency or
// of the system's number separators.
#include <cstdint>

class WMain;

namespace memory {

// How the caller asks for the restore.
enum RestoreMode : std::int32_t {
  kRestoreAlways = 0,
  kRestoreIfSavedOnQuit = 1,     // only with the preference to keep the values on quit
  kRestoreIfCopiedOnSwitch = 2,  // only with the preference to copy the values on a switch
};

// Restores the inputs of values->Calculation in the groups of the save map (savemap.h): rates,
// then the two periods pop-ups that remember their choice (PopupChoices::Restore), amounts,
// counts and terms, option-dependent second inputs, deferment, dates with their limits. Any
// other mode restores nothing; the pop-ups that remember their choice then go to their default
// rows. IsRestoring is set for the call and cleared at its end, whatever it was before: the
// handlers that the writes raise only keep the limits between fields.
//
// A pop-up takes the stored code whether or not its slot holds a value, and the calculation
// record takes the code even when the pop-up has no such row and shows its default one.
void InputRestoreSaved(WMain& w, std::int32_t mode);

}  // namespace memory
