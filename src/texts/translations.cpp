#include "texts/translations.h"

#include "controls/services.h"

namespace texts {

std::filesystem::path TranslationsFile(std::string_view language) {
  return platform::TheFolders().Resources() / std::filesystem::path(language) / "Texts.plist";
}

Wordings ReadBundleTranslations(std::string_view language) {
  // The property-list reader is not available yet: every language falls back to English.
  (void)language;
  return {};
}

}  // namespace texts
