#include <set>
#include <string>

#include "plist/plist.h"
#include "testpaths.h"
#include "texts/catalogue.h"
#include "texts/interfacelanguage.h"
#include "texts/translations.h"
#include "textstest.h"

namespace {

using BundleTranslationsTest = TextsTest;

// Every interface language has its file in the shipped bundle, and the file names only texts
// of the catalogue, so that a misspelt name in a translation cannot go unnoticed.
TEST_F(BundleTranslationsTest, ShippedFilesNameOnlyCatalogueTexts) {
  fakes.folders.resources = CORVEX_RESOURCES_DIR;
  std::set<std::string, std::less<>> names;
  for (const texts::TextModule* module : texts::CatalogueModules())
    for (const texts::NamedText& text : module->Texts()) names.emplace(text.name);
  for (const auto& language : texts::kInterfaceLanguages) {
    const plist file(texts::TranslationsFile(language.code));
    EXPECT_FALSE(file.error) << language.code << ": " << file.errorMessage;
    for (const auto& [name, wording] : texts::ReadBundleTranslations(language.code))
      EXPECT_TRUE(names.contains(name)) << language.code << " names an unknown text: " << name;
  }
}

}  // namespace
