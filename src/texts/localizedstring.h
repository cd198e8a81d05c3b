#pragma once
// The lookup of a named text in the current interface language. The wordings of each language
// come from its folder of the bundle's resources ("en", "it", "fr", "nl", "de"), read the first
// time that language is asked for; a name without a wording in the language asked for yields
// its English default.
#include <map>
#include <string>
#include <string_view>

namespace texts {

using Wordings = std::map<std::string, std::string, std::less<>>;

// The folder code of the current interface language. Until a language is set or chosen, the
// first use chooses it from the system's interface languages (ChooseInterfaceLanguage).
const std::string& CurrentLanguage();
// Sets the current language; the empty code means English.
void SetCurrentLanguage(std::string code);

// The wordings of one language, by dotted name; replaces what that language had, whether set
// or read from the bundle.
void SetTranslations(const std::string& language, Wordings wordings);
// Forgets every language's wordings; the next lookup in a language reads its bundle folder again.
void ClearTranslations();

}  // namespace texts

// The wording of the dotted name in the language (the current one when empty), or the English
// default where the language has none.
std::string GetLocalizedString(std::string_view name, std::string_view englishDefault, std::string_view language = "");
