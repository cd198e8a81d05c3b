#include "texts/mlocalizedstrings.h"

#include "base/startvalues.h"
#include "platform/services.h"

namespace MLocalizedStrings {

std::unique_ptr<plist> localizedStrings;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{localizedStrings};
}  // namespace

void ReadLocalizedStrings() {
  localizedStrings = std::make_unique<plist>(platform::TheFolders().Resources() / "LocalizedStrings.plist");
}

}  // namespace MLocalizedStrings
