#pragma once
// The program's one sound, the pop played after results were copied to the clipboard.
#include <filesystem>

namespace MSounds {

// The program's sounds: found once at start-up (SetupSounds) and read through TheSounds().
struct Sounds {
  // "Pop.wav" of the bundle's "Sounds" folder; empty when the folder or the file is missing.
  std::filesystem::path pop;
};

// The sounds the program found; none before SetupSounds.
const Sounds& TheSounds();
// Finds the pop sound. Called once at start-up.
void SetupSounds();
// Plays the pop sound through the sound service; nothing when it was not found.
void PlaySoundPop();
// Forgets the sounds found (tests).
void ResetForTesting();

}  // namespace MSounds
