#pragma once
// Module-level state of the application object: what it records as the application leaves the
// front, to notice at its return that the system's number format changed meanwhile.
#include <string>

namespace MGlobalsAndConstants {

// The application was deactivated since its last activation.
extern bool gDeactivated;
// The activation writes the saved inputs back after a change of the system's separators: the
// input memory keeps every value's typed decimals then.
extern bool gActivating;
// The decimal and thousands separators at the last deactivation.
extern std::string gLastDecSep;
extern std::string gLastThouSep;

}  // namespace MGlobalsAndConstants
