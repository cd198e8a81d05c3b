#pragma once
// The module-level state that the dates keep: today's day number and the system's date
// format as the last probe found it and as the application recorded it.
#include <array>
#include <cstdint>
#include <string>

namespace MGlobalsAndConstants {

// Today's day number; written by MDates::SetupToday and by every probe of the system date
// format.
extern std::int32_t gToday;

// The system date format as the last probe found it: element 0 the separator (one
// character), elements 1 to 3 the kinds of the three fields in display order ("dd", "mm",
// "yyyy" or empty). Written only by MDates::SystemDateFormat.
extern std::array<std::string, 4> gSystemDateFields;

// The date order pattern that the application recorded at its last set-up of the system date
// format, such as "[mm/dd/yyyy]"; empty until then. Date texts are written in this order.
extern std::string gSystemFormat;

// The pattern and the fields of the last set-up, kept to notice a change of the system's date
// format when the application comes to the front.
extern std::string gLastSystemFormat;
extern std::array<std::string, 4> gLastSystemDateFields;

}  // namespace MGlobalsAndConstants
