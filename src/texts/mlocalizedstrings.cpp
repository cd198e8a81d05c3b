#include "texts/mlocalizedstrings.h"

#include <memory>

#include "base/startvalues.h"
#include "platform/services.h"
#include "plist/plistreadahead.h"

namespace MLocalizedStrings {

namespace {
std::unique_ptr<plist> gLocalizedStringsFile;
std::unique_ptr<PlistReadAhead> gReadingAhead;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gLocalizedStringsFile, gReadingAhead};

std::filesystem::path BundleFile(const std::filesystem::path& resources) {
  return resources / "LocalizedStrings.plist";
}
std::filesystem::path BundleFile() { return BundleFile(platform::TheFolders().Resources()); }
}  // namespace

plist* LocalizedStrings() { return gLocalizedStringsFile.get(); }

void ReadLocalizedStringsAhead(const std::filesystem::path& resources) {
  if (!gReadingAhead) gReadingAhead = std::make_unique<PlistReadAhead>();
  gReadingAhead->Start(BundleFile(resources));
}

void ReadLocalizedStringsAhead() { ReadLocalizedStringsAhead(platform::TheFolders().Resources()); }

void ReadLocalizedStrings() {
  gLocalizedStringsFile = gReadingAhead ? gReadingAhead->Take(BundleFile()) : std::make_unique<plist>(BundleFile());
  gReadingAhead.reset();
}

void ForgetLocalizedStrings() { gLocalizedStringsFile.reset(); }

}  // namespace MLocalizedStrings
