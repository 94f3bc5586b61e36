/*
 * Loads a whole sound file into memory and decodes it to 16-bit samples at the requested rate.
 * Open, read and decode failures come back as errors, not exceptions.
 */
#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <fstream>

#include "engine/platform/SoundFile.h"

namespace engine {

Result<SoundClip> LoadSoundClip(const std::filesystem::path& file, int rate) {
  std::ifstream in(file, std::ios::binary);
  // With an error code, file_size reports a missing file here instead of throwing.
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  if (!in || sizeError) return Failure(file.string() + ": cannot open the sound file");
  // One read: byte by byte the start's music alone took about 1.5 ms.
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return Failure(file.string() + ": cannot read the sound file");
  auto samples = DecodeSoundFile(bytes, file.string(), rate);
  if (!samples) return Failure(samples.error());
  return SoundClip{std::move(*samples)};
}

}  // namespace engine
