#include "dates/dateglobals.h"

namespace MGlobalsAndConstants {

std::int32_t gToday = 0;
std::array<std::string, 4> gSystemDateFields;
std::string gSystemFormat;
std::string gLastSystemFormat;
std::array<std::string, 4> gLastSystemDateFields;

}  // namespace MGlobalsAndConstants
