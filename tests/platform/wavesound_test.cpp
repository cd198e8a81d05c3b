// The WAVE reader against files built byte by byte: the bundle's kind (16-bit mono PCM), chunks
// it must step over, and files it must refuse rather than play as noise.
#include "platform/wavesound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "testpaths.h"

namespace {

// Low byte first, as WAVE files store numbers: 0x7FFF becomes FF 7F. The braces build a string of
// exactly two characters, so zero bytes are kept.
std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string U32(unsigned v) { return U16(v & 0xFFFF) + U16(v >> 16); }

// The size counts the body alone. An odd body is followed by a zero byte that the size leaves out,
// so a reader must step over 8 bytes for a size of 7.
std::string Chunk(const std::string& name, const std::string& body) {
  return name + U32(static_cast<unsigned>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string Format(unsigned tag, unsigned channels, unsigned rate, unsigned bits) {
  // Bytes in one frame, a sample for each channel: 2 channels of 16 bits make 4, and at 22050
  // frames a second 88200 bytes a second.
  const unsigned align = channels * bits / 8;
  return Chunk("fmt ", U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits));
}

std::string Wave(const std::string& chunks) {
  // The size leaves out "RIFF" and itself but counts the 4 bytes of "WAVE".
  return "RIFF" + U32(static_cast<unsigned>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WaveSound, ReadsIntegerPcmAndStepsOverOtherChunks) {
  // The samples are 1, -1 and the two ends of the 16-bit range, 32767 and -32768. They are
  // compared as raw bytes, so the reader must hand them on unconverted.
  const std::string samples = U16(1) + U16(0xFFFF) + U16(0x7FFF) + U16(0x8000);
  const auto sound =
      platform::ReadWaveSound(Wave(Chunk("LIST", "INFOabc") + Format(1, 1, 44100, 16) + Chunk("data", samples)));
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->sampleRate, 44100);
  EXPECT_EQ(sound->bitsPerSample, 16);
  EXPECT_EQ(sound->samples, samples);
}

TEST(WaveSound, KeepsWholeFramesOnly) {
  // Two 16-bit stereo frames and a stray byte.
  const auto sound = platform::ReadWaveSound(Wave(Format(1, 2, 22050, 16) + Chunk("data", std::string(9, '\x01'))));
  ASSERT_TRUE(sound);
  // A frame takes 4 bytes, so 9 bytes hold two frames and the ninth is dropped.
  EXPECT_EQ(sound->samples.size(), 8u);
}

TEST(WaveSound, RefusesWhatItCannotPlay) {
  const std::string data = Chunk("data", std::string(8, '\0'));
  // This file is 52 bytes long: 12 of header, 24 of format and 16 of data. Cutting 3 leaves 5 of
  // the 8 sample bytes announced; keeping 30 leaves 10 of the format's 16.
  const std::string good = Wave(Format(1, 1, 8000, 16) + data);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
      {"floating-point samples", Wave(Format(3, 1, 8000, 32) + data)},
      {"24-bit samples", Wave(Format(1, 1, 8000, 24) + data)},
      {"no channels", Wave(Format(1, 0, 8000, 16) + data)},
      {"data before its format", Wave(data + Format(1, 1, 8000, 16))},
      {"no data", Wave(Format(1, 1, 8000, 16))},
      {"data cut short", good.substr(0, good.size() - 3)},
      {"format cut short", good.substr(0, 12 + 8 + 10)},
  };
  for (const auto& c : cases) EXPECT_FALSE(platform::ReadWaveSound(c.bytes)) << c.what;
}

TEST(WaveSound, ReadsTheBundledSound) {
  std::ifstream file(CORVEX_RESOURCES_DIR "/Sounds/Pop.wav", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const auto sound = platform::ReadWaveSound(bytes);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->sampleRate, 44100);
  EXPECT_EQ(sound->bitsPerSample, 16);
  EXPECT_GT(sound->samples.size(), 1000u);
}

}  // namespace
