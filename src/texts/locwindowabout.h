#pragma once
// The about box and the application menu's update-check item.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocWindowAbout {
// The version line: Version with the running version for "%1" and the release month and year
// for "%2", each replaced once, ended by a carriage return.
std::string VersionInfo();
// The about text: the program information, an empty line, the web-site and support lines, and
// in Italian, French and Dutch an empty line and the translator credit. Lines end with carriage
// returns.
std::string AboutText();
std::string About(std::string_view lang = "");
std::string Version(std::string_view lang = "");
std::string Copyright(std::string_view lang = "");
std::string ProgramName(std::string_view lang = "");
std::string CheckUpdates(std::string_view lang = "");
std::string ProgramInfo(std::string_view lang = "");
std::string SiteURL(std::string_view lang = "");
std::string SupportURL(std::string_view lang = "");
std::string TranslatedBy(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocWindowAbout
