#pragma once
// The five languages the interface speaks, and the choice of one of them from the languages
// that the user's system prefers.
#include <array>
#include <string>
#include <string_view>

namespace texts {

struct InterfaceLanguage {
  std::string_view code;         // the folder code of its resources
  std::string_view englishName;  // what LocLanguage.Language answers in it
};

inline constexpr std::array<InterfaceLanguage, 5> kInterfaceLanguages{{
    {"en", "English"},
    {"it", "Italian"},
    {"fr", "French"},
    {"nl", "Dutch"},
    {"de", "German"},
}};

bool IsInterfaceLanguage(std::string_view code);

// The first interface language that the system's preferred languages name ("de-CH" and "de_AT"
// name German), else English.
std::string ChosenInterfaceLanguage();

// Makes the chosen language the current one.
void ChooseInterfaceLanguage();

}  // namespace texts
