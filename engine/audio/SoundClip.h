#pragma once
// A sound effect or a music loop: mono samples at the mixer's rate.
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

struct SoundClip {
  std::vector<float> samples;  // mono, -1 to 1
};

/// Reads a WAV file into a clip at `rate` samples a second; the error names the file.
[[nodiscard]] Result<SoundClip> LoadSoundClip(const std::filesystem::path& file, int rate);

}  // namespace engine
