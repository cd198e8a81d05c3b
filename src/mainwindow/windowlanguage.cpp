/*
 * Compares the interface language, asked anew at each call, with English language names, case
 * included.
 */
#include "mainwindow/windowlanguage.h"

#include <algorithm>
#include <string>

#include "texts/loclanguage.h"

namespace WindowLanguage {

bool Is(std::string_view englishName) { return LocLanguage::Language() == englishName; }

bool IsAnyOf(std::initializer_list<std::string_view> englishNames) {
  // Held in a local because the string_view below points into it.
  const std::string language = LocLanguage::Language();
  return std::ranges::find(englishNames, std::string_view(language)) != englishNames.end();
}

}  // namespace WindowLanguage
