#pragma once
// Button captions that several windows share.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocApp {
std::string Cancel(std::string_view lang = "");
std::string Save(std::string_view lang = "");
std::string Defaults(std::string_view lang = "");
std::string Revert(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocApp
