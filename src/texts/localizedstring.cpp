#include "texts/localizedstring.h"

#include <optional>

#include "base/startvalues.h"
#include "texts/interfacelanguage.h"
#include "texts/translations.h"

namespace texts {

namespace {
std::optional<std::string>& Current() {
  static std::optional<std::string> code;
  static const platform::StartValues start{code};
  return code;
}

std::map<std::string, Wordings, std::less<>>& AllWordings() {
  static std::map<std::string, Wordings, std::less<>> all;
  static const platform::StartValues start{all};
  return all;
}

// The wordings of a language, read from its bundle folder on first use. Only the interface
// languages have a folder; any other code has no wordings and so gets the English defaults.
const Wordings& WordingsOf(std::string_view language) {
  auto& all = AllWordings();
  auto found = all.find(language);
  if (found == all.end()) {
    Wordings read = IsInterfaceLanguage(language) ? ReadBundleTranslations(language) : Wordings{};
    found = all.emplace(std::string(language), std::move(read)).first;
  }
  return found->second;
}
}  // namespace

const std::string& CurrentLanguage() {
  if (!Current()) Current() = ChosenInterfaceLanguage();
  return *Current();
}

void SetCurrentLanguage(std::string code) { Current() = code.empty() ? std::string("en") : std::move(code); }

void SetTranslations(const std::string& language, Wordings wordings) { AllWordings()[language] = std::move(wordings); }

void ClearTranslations() { AllWordings().clear(); }

}  // namespace texts

std::string GetLocalizedString(std::string_view name, std::string_view englishDefault, std::string_view language) {
  const std::string_view lang = language.empty() ? std::string_view(texts::CurrentLanguage()) : language;
  const texts::Wordings& wordings = texts::WordingsOf(lang);
  if (auto found = wordings.find(name); found != wordings.end()) return found->second;
  return std::string(englishDefault);
}
