#pragma once
// The per-language steps of the main window (captions, option pop-ups, layout) decide by the
// English name of the interface language, "English", "Italian", "French", "Dutch" or "German";
// a language that a step does not name keeps the layout the step would otherwise leave.
#include <initializer_list>
#include <string_view>

namespace WindowLanguage {
// Whether the interface language is the one of this English name.
bool Is(std::string_view englishName);
// Whether it is any of these.
bool IsAnyOf(std::initializer_list<std::string_view> englishNames);
}  // namespace WindowLanguage
