#include "texts/mlocalizedstrings.h"

#include "controls/services.h"

namespace MLocalizedStrings {

std::unique_ptr<plist> localizedStrings;

void ReadLocalizedStrings() {
  localizedStrings = std::make_unique<plist>(platform::TheFolders().Resources() / "LocalizedStrings.plist");
}

}  // namespace MLocalizedStrings
