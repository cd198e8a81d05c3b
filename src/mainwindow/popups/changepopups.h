#pragma once
// The option pop-ups of the current calculation: ChangePopups hides every option pop-up, puts the
// periods and term-unit pop-ups back on their usual rows, then shows, places, fills and selects
// the pop-ups that the calculation uses. Rows of the periods pop-ups are never selected here:
// their Restore flag hands the choice to the restore of the saved inputs that follows in a
// switch. Every selection runs the pop-up's change handler inside the step.
#include <cstdint>

class WMain;

namespace popups {

void ChangePopups(WMain& w);

}  // namespace popups
