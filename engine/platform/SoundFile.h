#pragma once
// Sound files: WAV bytes decoded and converted by SDL into mono float samples at a chosen rate.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

/// The longest sound kept, in seconds: a music loop is well under it, and a file claiming more is
/// refused before its samples are converted.
inline constexpr float kLongestSoundSeconds = 60;
/// The sample rates read, in samples a second.
inline constexpr int kLowestSoundRate = 1000;
inline constexpr int kHighestSoundRate = 384000;

/// Decodes WAV bytes into mono samples (-1 to 1) at `rate` a second; the error names `name` and
/// the fault.
[[nodiscard]] Result<std::vector<float>> DecodeSoundFile(std::span<const std::uint8_t> bytes, const std::string& name,
                                                         int rate);

}  // namespace engine
