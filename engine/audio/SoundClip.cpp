#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/platform/SoundFile.h"

namespace engine {

std::vector<std::int16_t> SixteenBitSamples(std::span<const float> samples) {
  std::vector<std::int16_t> out(samples.size());
  // Rounded by hand: std::lround, a library call per sample, took a millisecond over the music.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float scaled = std::clamp(samples[i] * SoundClip::kFullScale, -32768.0f, 32767.0f);
    out[i] = static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
  }
  return out;
}

Result<SoundClip> LoadSoundClip(const std::filesystem::path& file, int rate) {
  std::ifstream in(file, std::ios::binary);
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  if (!in || sizeError) return Failure(file.string() + ": cannot open the sound file");
  // One read: byte by byte the start's music alone took about 1.5 ms.
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return Failure(file.string() + ": cannot read the sound file");
  auto samples = DecodeSoundFile(bytes, file.string(), rate);
  if (!samples) return Failure(samples.error());
  return SoundClip{SixteenBitSamples(*samples)};
}

}  // namespace engine
