#pragma once
// Sound files: WAV bytes decoded and converted by SDL into mono 16-bit samples at a chosen rate.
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

/// Decodes WAV bytes into mono 16-bit samples at `rate` a second (a 16-bit mono file at that rate
/// keeps its very samples); the error names `name` and the fault.
[[nodiscard]] Result<std::vector<std::int16_t>> DecodeSoundFile(std::span<const std::uint8_t> bytes,
                                                                const std::string& name, int rate);

}  // namespace engine
