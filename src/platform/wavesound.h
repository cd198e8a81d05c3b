#pragma once
// The samples of a sound file in the RIFF WAVE format with integer PCM samples (the kind the
// bundle's sounds are): what an audio output needs to play it, without a decoder of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct WaveSound {
  int channels = 0;
  int sampleRate = 0;
  // 8 (unsigned), 16 or 32 (signed, little-endian).
  int bitsPerSample = 0;
  // The samples as the file holds them, interleaved by channel, whole frames only.
  std::string samples;
};

// The file's sound, or nothing for a file that is not a WAVE of 8, 16 or 32-bit integer PCM, or
// whose format or data chunk is missing or cut short.
std::optional<WaveSound> ReadWaveSound(std::string_view bytes);

}  // namespace platform
