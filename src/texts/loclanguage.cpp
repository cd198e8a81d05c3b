#include "texts/loclanguage.h"

#include "texts/interfacelanguage.h"
#include "texts/localizedstring.h"

namespace LocLanguage {

namespace {
constexpr texts::NamedText kTexts[] = {
    {"LocLanguage.Language", "English"},
    {"LocLanguage.lproj", "en"},
};
constexpr texts::TextModule kModule{"LocLanguage", kTexts};

// The two answers are fixed per language rather than read from the translations: callers
// compare them with fixed English words and folder codes, so a translation that worded them
// differently would silently switch layouts and lose per-language lists.
const texts::InterfaceLanguage& LanguageOf(std::string_view lang) {
  const std::string_view code = lang.empty() ? std::string_view(texts::CurrentLanguage()) : lang;
  for (const auto& language : texts::kInterfaceLanguages)
    if (language.code == code) return language;
  return texts::kInterfaceLanguages.front();
}
}  // namespace

const texts::TextModule& Module() { return kModule; }

std::string Language(std::string_view lang) { return std::string(LanguageOf(lang).englishName); }
std::string lproj(std::string_view lang) { return std::string(LanguageOf(lang).code); }

}  // namespace LocLanguage
