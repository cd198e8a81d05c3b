#include "texts/macpadconstants.h"

namespace MacPADConstants {

// The month names come with the bundle's localized lists, which are not read yet; until then
// the month part stays empty.
std::string LocalizedReleaseMonthYear() { return " 2014"; }

}  // namespace MacPADConstants
