#include "widgets/msounds.h"

#include "base/startvalues.h"
#include "platform/services.h"
#include "widgets/platformrequests.h"

namespace MSounds {

std::filesystem::path pop;

namespace {
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{pop};
}  // namespace

void SetupSounds() {
  pop.clear();
  const auto resources = OTCarbonReplacements::OTBundleResourceFolder();
  if (resources.empty()) return;
  std::error_code ec;
  const auto sounds = resources / "Sounds";
  if (!std::filesystem::is_directory(sounds, ec)) return;
  const auto file = sounds / "Pop.wav";
  if (std::filesystem::is_regular_file(file, ec)) pop = file;
}

void PlaySoundPop() {
  if (!pop.empty()) platform::TheSound().Play(pop);
}

}  // namespace MSounds
