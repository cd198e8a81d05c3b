#pragma once
// LocMacPad: the module keeps its name in the code.
// The texts of the update-check window.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocMacPad {
std::string WindowTitle(std::string_view lang = "");
std::string CheckingForNewVersion(std::string_view lang = "");
std::string NewVersionAvailable(std::string_view lang = "");
std::string NoNewVersionAvailable(std::string_view lang = "");
std::string CheckFailed(std::string_view lang = "");
std::string ErrorCode(std::string_view lang = "");
std::string NewVersion(std::string_view lang = "");
std::string ButtonClose(std::string_view lang = "");
std::string ButtonLearnMore(std::string_view lang = "");
std::string ButtonDownload(std::string_view lang = "");
std::string FileSize(std::string_view lang = "");
// The check could not reach the server: "%1" is the reason in words.
std::string ServerUnreachable(std::string_view lang = "");
std::string AnswerUnreadable(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocMacPad
