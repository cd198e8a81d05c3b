#include "app/appglobals.h"

#include "base/startvalues.h"

namespace MGlobalsAndConstants {

bool gDeactivated = false;
bool gActivating = false;
std::string gLastDecSep;
std::string gLastThouSep;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gDeactivated, gActivating, gLastDecSep, gLastThouSep};
}  // namespace

}  // namespace MGlobalsAndConstants
