#include "texts/mlocalizedstrings.h"

#include <memory>

#include "platform/services.h"
#include "base/startvalues.h"

namespace MLocalizedStrings {

namespace {
std::unique_ptr<plist> gLocalizedStringsFile;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gLocalizedStringsFile};
}  // namespace

plist* LocalizedStrings() { return gLocalizedStringsFile.get(); }

void ReadLocalizedStrings() {
  gLocalizedStringsFile = std::make_unique<plist>(platform::TheFolders().Resources() / "LocalizedStrings.plist");
}

void ForgetLocalizedStrings() { gLocalizedStringsFile.reset(); }

}  // namespace MLocalizedStrings
