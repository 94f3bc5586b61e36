// WAV files into mono samples at the mixer's rate, and a clear error for a file that is not one.
#include "engine/platform/SoundFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

/// A PCM WAV file: `channels` x 16-bit at `rate`, `frames` frames of a steady value.
std::vector<std::uint8_t> Wav(int channels, int rate, int frames, std::int16_t value = 8192) {
  std::vector<std::uint8_t> out;
  // Writes the low byte first, as WAV files need: 8192 is 0x2000 and becomes 00 20.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  const auto data = static_cast<std::uint32_t>(frames * channels * 2);
  // The RIFF size counts what follows its own first 8 bytes: 36 bytes of the 44-byte header plus
  // the samples.
  tag("RIFF"); put(36 + data, 4); tag("WAVE");
  tag("fmt "); put(16, 4); put(1, 2); put(static_cast<std::uint32_t>(channels), 2); put(static_cast<std::uint32_t>(rate), 4);
  // Bytes a second, bytes a frame and bits a sample; these must agree with the channels and rate
  // above.
  put(static_cast<std::uint32_t>(rate * channels * 2), 4); put(static_cast<std::uint32_t>(channels * 2), 2); put(16, 2);
  tag("data"); put(data, 4);
  for (int i = 0; i < frames * channels; ++i) put(static_cast<std::uint16_t>(value), 2);
  return out;
}

TEST(SoundFile, AStereoFileAtAnotherRateBecomesMonoAtTheAskedRate) {
  const auto decoded = DecodeSoundFile(Wav(2, 11025, 11025), "steady.wav", 22050);
  ASSERT_TRUE(decoded) << decoded.error();
  // One second, less the converter's last block at most.
  EXPECT_NEAR(static_cast<double>(decoded->size()), 22050, 1100);
  // The middle sample is clear of the converter's start and end. Both channels hold 8192, so a mix
  // that averages keeps the level, while a plain sum would give 16384.
  EXPECT_NEAR((*decoded)[decoded->size() / 2], 8192, 330);
}

TEST(SoundFile, AFileThatIsNoSoundSaysWhichAndWhy) {
  auto longClaim = Wav(1, 8000, 10);
  // This is 2147483632, the number the error message has to repeat.
  const std::uint32_t huge = 0x7ffffff0;
  // The data chunk starts at byte 36, after 12 bytes of RIFF header and 24 of format chunk; its
  // size follows the four-letter tag, at byte 40.
  std::memcpy(longClaim.data() + 40, &huge, 4);  // the data chunk claims 268 MB
  // One second over the limit. A rate of 1000 Hz is the lowest accepted and keeps the buffer
  // small.
  const auto tooLong = Wav(1, 1000, static_cast<int>(kLongestSoundSeconds * 1000) + 1000);
  auto truncated = Wav(1, 8000, 10);
  // The format chunk starts at byte 12 and its tag and size end at byte 20, so 10 of its 16 bytes
  // are left.
  truncated.resize(30);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* says;
  };
  const Case cases[] = {{"empty", {}, "empty"},
                        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a RIFF WAVE file"},
                        {"cut in its format chunk", truncated, "\"fmt \" chunk at byte 12 claims 16 bytes, and 10 are there"},
                        {"a data chunk claiming 2 GB", longClaim, "\"data\" chunk at byte 36 claims 2147483632 bytes"},
                        {"longer than a clip may last", tooLong, "longer than"},
                        {"16 MHz", Wav(1, 16'000'000, 10), "a sample rate of 16000000 Hz, outside 1000 to 384000"}};
  for (const Case& c : cases) {
    const auto decoded = DecodeSoundFile(c.bytes, "Sounds/Bad.wav", 22050);
    ASSERT_FALSE(decoded) << c.name;
    // The message must name the file as well as the cause.
    EXPECT_NE(decoded.error().find("Sounds/Bad.wav"), std::string::npos) << decoded.error();
    EXPECT_NE(decoded.error().find(c.says), std::string::npos) << c.name << ": " << decoded.error();
  }
}

}  // namespace
}  // namespace engine
