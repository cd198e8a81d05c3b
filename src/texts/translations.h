#pragma once
// The translations of the catalogue in the bundle: one property list per interface language,
// "<code>/Texts.plist" in the bundle's resources, whose root dictionary maps dotted names
// ("LocApp.Cancel") to their wording in that language.
#include <filesystem>
#include <string_view>

#include "texts/localizedstring.h"

namespace texts {

// The file that holds the wordings of a language.
std::filesystem::path TranslationsFile(std::string_view language);

// The wordings of a language as its bundle file holds them; a missing or unreadable file gives
// none, so that every text of that language falls back to English.
Wordings ReadBundleTranslations(std::string_view language);

}  // namespace texts
