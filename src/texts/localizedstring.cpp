#include "texts/localizedstring.h"

namespace texts {

namespace {
std::string& Current() {
  static std::string code = "en";
  return code;
}
std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>& Wordings() {
  static std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> all;
  return all;
}
}  // namespace

const std::string& CurrentLanguage() { return Current(); }
void SetCurrentLanguage(std::string code) { Current() = code.empty() ? "en" : std::move(code); }

void SetTranslations(const std::string& language, std::map<std::string, std::string, std::less<>> wordings) {
  Wordings()[language] = std::move(wordings);
}
void ClearTranslations() { Wordings().clear(); }

}  // namespace texts

std::string GetLocalizedString(std::string_view name, std::string_view englishDefault, std::string_view language) {
  const std::string_view lang = language.empty() ? std::string_view(texts::CurrentLanguage()) : language;
  auto& all = texts::Wordings();
  if (auto l = all.find(lang); l != all.end())
    if (auto w = l->second.find(name); w != l->second.end()) return w->second;
  return std::string(englishDefault);
}
