#pragma once
// The Clear button and Edit > Reset Values: the window's inputs and results emptied.
class WMain;

namespace memory {

// Empties the inputs (both periods pop-ups back on their default rows), the results and the
// details list, and names the details caption "Details" again. The saved inputs are left as
// they are: switching away and back brings the values back when values follow a switch.
void ResetValues(WMain& w);

}  // namespace memory
