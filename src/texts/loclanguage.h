#pragma once
// The name and the folder code of an interface language. Per-language layouts, formats and
// defaults compare Language with "English", "Italian", "French", "Dutch" and "German", and
// per-language entries of property lists are keyed by lproj; nothing else in the program
// compares translated words.
#include <string>
#include <string_view>

#include "texts/textmodule.h"

namespace LocLanguage {
// The English name of the language ("Italian" for "it"); "English" for a code that is not one
// of the interface languages.
std::string Language(std::string_view lang = "");
// The folder code of the language ("it"); "en" for a code that is not one of them.
std::string lproj(std::string_view lang = "");

// The module's texts in its own order, with their English defaults.
const texts::TextModule& Module();
}  // namespace LocLanguage
