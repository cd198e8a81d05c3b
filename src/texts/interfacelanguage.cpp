#include "texts/interfacelanguage.h"

#include <algorithm>
#include <cctype>

#include "platform/services.h"
#include "texts/localizedstring.h"

namespace texts {

namespace {
// The language part of a locale name, in lower case: "fr" of "fr_CH", "pt" of "pt-BR".
std::string PrimaryLanguage(std::string_view locale) {
  std::string primary(locale.substr(0, locale.find_first_of("-_.@")));
  std::transform(primary.begin(), primary.end(), primary.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return primary;
}
}  // namespace

bool IsInterfaceLanguage(std::string_view code) {
  return std::any_of(kInterfaceLanguages.begin(), kInterfaceLanguages.end(),
                     [&](const InterfaceLanguage& l) { return l.code == code; });
}

std::string ChosenInterfaceLanguage() {
  for (const std::string& locale : platform::TheLanguages().Preferred()) {
    std::string primary = PrimaryLanguage(locale);
    if (IsInterfaceLanguage(primary)) return primary;
  }
  return "en";
}

void ChooseInterfaceLanguage() { SetCurrentLanguage(ChosenInterfaceLanguage()); }

}  // namespace texts
