/*
 * Looks the pop sound up once and keeps its path in one shared value; an empty path means no
 * sound, so playing needs no check by the caller and does nothing until SetupSounds has found the
 * file.
 */
#include "widgets/msounds.h"

#include "base/startvalues.h"
#include "platform/services.h"
#include "widgets/platformrequests.h"

namespace MSounds {

namespace {
Sounds gFoundSounds;
// Put back before every test (base/startvalues.h).
const platform::StartValues kStart{gFoundSounds};
}  // namespace

const Sounds& TheSounds() { return gFoundSounds; }

void SetupSounds() {
  // Cleared first, so a failed search leaves no path from an earlier call.
  gFoundSounds = {};
  const auto resources = OTCarbonReplacements::OTBundleResourceFolder();
  if (resources.empty()) return;
  std::error_code ec;
  const auto sounds = resources / "Sounds";
  if (!std::filesystem::is_directory(sounds, ec)) return;
  const auto file = sounds / "Pop.wav";
  if (std::filesystem::is_regular_file(file, ec)) gFoundSounds.pop = file;
}

void PlaySoundPop() {
  if (!gFoundSounds.pop.empty()) platform::TheSound().Play(gFoundSounds.pop);
}

void ResetForTesting() { kStart.Reset(); }

}  // namespace MSounds
