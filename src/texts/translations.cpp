#include "texts/translations.h"

#include "platform/services.h"
#include "plist/keyfold.h"
#include "plist/plist.h"

namespace texts {

std::filesystem::path TranslationsFile(std::string_view language) {
  return platform::TheFolders().Resources() / std::filesystem::path(language) / "Texts.plist";
}

Wordings ReadBundleTranslations(std::string_view language) {
  const plist file(TranslationsFile(language));
  Wordings wordings;
  // Only text entries are wordings; anything else in the file is not one and is passed over.
  // The raw value is read so that looking up stores nothing in the tree.
  for (std::int32_t i = 0; i < file.root.count(); ++i) {
    const std::string key = file.root.KeyAt(i);
    if (plistkeys::Same(file.root.GetType(key), "string")) wordings.emplace(key, file.root.RawValue(key));
  }
  return wordings;
}

}  // namespace texts
