#include "dates/dateglobals.h"

#include "base/startvalues.h"

namespace MGlobalsAndConstants {

std::int32_t gToday = 0;
std::array<std::string, 4> gSystemDateFields;
std::string gSystemFormat;
std::string gLastSystemFormat;
std::array<std::string, 4> gLastSystemDateFields;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gToday, gSystemDateFields, gSystemFormat, gLastSystemFormat, gLastSystemDateFields};
}  // namespace

}  // namespace MGlobalsAndConstants
