#pragma once
// The application state flags, which the start-up, the preferences window and the main window
// set and read. The preferences themselves are a value (prefs/preferences.h) that the
// application owns.
#include <array>
#include <cstdint>

#include "engine/globalsandconstants.h"

namespace MGlobalsAndConstants {

// The ten application state flags; element 6: a currency change is pending.
extern std::array<bool, 10> gState;

}  // namespace MGlobalsAndConstants
