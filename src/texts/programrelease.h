#pragma once
// MacPADConstants: the module keeps its name in the code.
// The program's release as the about box and the update check show it.
#include <string>
#include <string_view>

namespace MacPADConstants {

// The running version, sent with the update check and shown in the about box.
inline constexpr std::string_view kRunningVersion = "3.3.5";

// The release month and year in the current language: the twelfth month's name, a blank and
// "2014". Where the month names of the language are missing, the month part is empty.
std::string LocalizedReleaseMonthYear();

}  // namespace MacPADConstants
