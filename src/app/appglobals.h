#pragma once
// Module-level state of the application object: what it records as the application leaves the
// front, to notice at its return that the system's number format changed meanwhile.
#include <string>

#include "controls/startvalues.h"

namespace MGlobalsAndConstants {

// The application was deactivated since its last activation.
inline bool gDeactivated = false;
// The activation writes the saved inputs back after a change of the system's separators: the
// input memory keeps every value's typed decimals then.
inline bool gActivating = false;
// The decimal and thousands separators at the last deactivation.
inline std::string gLastDecSep;
inline std::string gLastThouSep;

// Back to the state at process start, for tests.
inline void ResetAppGlobals() {
  gDeactivated = false;
  gActivating = false;
  gLastDecSep.clear();
  gLastThouSep.clear();
}

inline const platform::StartValues kAppStart{gDeactivated, gActivating, gLastDecSep, gLastThouSep};

}  // namespace MGlobalsAndConstants
