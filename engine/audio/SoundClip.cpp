#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/platform/SoundFile.h"

namespace engine {

Result<SoundClip> LoadSoundClip(const std::filesystem::path& file, int rate) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure(file.string() + ": cannot open the sound file");
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto samples = DecodeSoundFile(bytes, file.string(), rate);
  if (!samples) return Failure(samples.error());
  return SoundClip{std::move(*samples)};
}

}  // namespace engine
