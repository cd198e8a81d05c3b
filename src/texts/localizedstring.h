#pragma once
// The lookup of a named text in the current interface language. The wordings of the
// translations are held per language (folder code "it", "fr", "nl", "de"); a name without a
// wording in the language asked for yields its English default.
#include <map>
#include <string>
#include <string_view>

namespace texts {

// The folder code of the current interface language ("en" until set).
const std::string& CurrentLanguage();
void SetCurrentLanguage(std::string code);

// The wordings of one language, by dotted name; replaces what that language had.
void SetTranslations(const std::string& language, std::map<std::string, std::string, std::less<>> wordings);
void ClearTranslations();

}  // namespace texts

// The wording of the dotted name in the language (the current one when empty), or the English
// default where the language has none.
std::string GetLocalizedString(std::string_view name, std::string_view englishDefault, std::string_view language = "");
