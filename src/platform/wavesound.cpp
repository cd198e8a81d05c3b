/*
 * Walks the chunks of a WAVE held in memory, keeping the format chunk's fields until the data
 * chunk supplies the samples. The format must come first; chunks of other names are skipped. Each
 * chunk's size is checked against the bytes left before its body is used.
 */
#include "platform/wavesound.h"

#include <utility>

namespace platform {
namespace {

// Reads from the highest byte down: 44 AC gives 0xAC44, 44100. The caller ensures that the bytes
// exist.
std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

}  // namespace

std::optional<WaveSound> ReadWaveSound(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<WaveSound> sound;
  std::size_t at = 12;
  // Chunks: a four-letter name, a 32-bit size, the body, a pad byte after an odd size.
  while (at + 8 <= bytes.size()) {
    const std::string_view name = bytes.substr(at, 4);
    const std::uint32_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (name == "fmt ") {
      if (size < 16 || body + size > bytes.size()) return std::nullopt;
      std::uint16_t tag = static_cast<std::uint16_t>(Little(bytes, body, 2));
      // The extensible format names its own sample format in the first two bytes of its GUID.
      if (tag == kExtensible && size >= 40) tag = static_cast<std::uint16_t>(Little(bytes, body + 24, 2));
      WaveSound format;
      format.channels = static_cast<int>(Little(bytes, body + 2, 2));
      format.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
      format.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
      const bool bits = format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 32;
      // A rate above the int range turned negative in its cast and fails here too. A channel count
      // of at least 1 keeps the frame size below from being zero.
      if (tag != kPcm || !bits || format.channels < 1 || format.sampleRate < 1) return std::nullopt;
      sound = std::move(format);
    } else if (name == "data") {
      if (!sound) return std::nullopt;
      const std::size_t frame = static_cast<std::size_t>(sound->channels) * (sound->bitsPerSample / 8);
      // The loop condition keeps body within the bytes, so this subtraction cannot wrap.
      if (size > bytes.size() - body) return std::nullopt;
      // Drops a partial last frame: with 4-byte frames, 10 bytes become 8.
      const std::size_t length = size / frame * frame;
      if (length == 0) return std::nullopt;
      sound->samples.assign(bytes.substr(body, length));
      return sound;
    }
    if (size > bytes.size() - body) return std::nullopt;
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace platform
