#pragma once
// A sound effect or a music loop: mono samples at the mixer's rate, kept as 16-bit, as the sound
// files hold them: the music loop alone takes 1.4 MiB as float samples, half that so.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

struct SoundClip {
  static constexpr float kFullScale = 32768;
  std::vector<std::int16_t> samples;  // mono, kFullScale is 1

  /// Sample `i` from -1 to 1, as the mixer plays it.
  [[nodiscard]] float Sample(std::size_t i) const { return static_cast<float>(samples[i]) * (1 / kFullScale); }
};

/// Reads a WAV file into a clip at `rate` samples a second; the error names the file.
[[nodiscard]] Result<SoundClip> LoadSoundClip(const std::filesystem::path& file, int rate);

}  // namespace engine
