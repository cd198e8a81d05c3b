#include "prefs/prefsglobals.h"

#include "controls/startvalues.h"

namespace MGlobalsAndConstants {

std::array<bool, 10> gState{};

namespace {
// Put back before every test (controls/startvalues.h).
const platform::StartValues kStart{gState};
}  // namespace

}  // namespace MGlobalsAndConstants
