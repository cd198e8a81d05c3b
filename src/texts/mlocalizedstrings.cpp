#include "texts/mlocalizedstrings.h"

#include "controls/services.h"
#include "controls/startvalues.h"

namespace MLocalizedStrings {

std::unique_ptr<plist> localizedStrings;

namespace {
// Put back before every test (controls/startvalues.h).
const platform::StartValues kStart{localizedStrings};
}  // namespace

void ReadLocalizedStrings() {
  localizedStrings = std::make_unique<plist>(platform::TheFolders().Resources() / "LocalizedStrings.plist");
}

}  // namespace MLocalizedStrings
