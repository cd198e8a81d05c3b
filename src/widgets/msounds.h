#pragma once
// The program's one sound, the pop played after results were copied to the clipboard.
#include <filesystem>

namespace MSounds {

// "Pop.wav" of the bundle's "Sounds" folder; empty when the folder or the file is missing.
extern std::filesystem::path pop;

// Finds the pop sound. Called once at start-up.
void SetupSounds();
// Plays the pop sound through the sound service; nothing when it was not found.
void PlaySoundPop();

}  // namespace MSounds
