#pragma once
// Module-level state of the main window that outlives a calculation switch. The other shared
// values it uses live with their owners: the preferences (the holiday country among them) and
// the application's flags in the values the application hands the window, gCurrencyMenuCreated
// in app/currencymenu.h, the separators in formatting/globalsandconstants.h, the date formats in
// dates/dateglobals.h.
#include <array>
#include <cstdint>

#include "base/startvalues.h"

namespace MGlobalsAndConstants {

// The id of the calculation whose fields the main window shows; 0 until the first switch. A
// switch updates it only after the inputs of the calculation being left were saved, since the
// saving step reads it to know which fields belong to which saved-input slots.
inline std::int32_t gLastCalc = 0;
// One flag per input row 0-5: the row whose field held the focus, for the focus to return to.
inline std::array<bool, 6> gSavedFocusField{};

// Put back before every test (base/startvalues.h).
inline const platform::StartValues kMainWindowStart{gLastCalc, gSavedFocusField};

// Back to the state at process start, for tests.
inline void ResetMainWindowGlobals() { kMainWindowStart.Reset(); }

}  // namespace MGlobalsAndConstants
