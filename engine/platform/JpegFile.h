#pragma once
// JPEG pictures through libjpeg, decoded straight into a texture's RGBA layout. The size is the one
// libjpeg itself reads from the frame header, checked before any pixel is allocated; libjpeg's own
// memory and the number of scans it will decode are capped as well.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/Texture.h"

namespace engine {

/// Scans a JPEG may have: real encoders write about ten; each one more decodes the whole picture
/// again.
inline constexpr int kMostJpegScans = 100;

/// Decodes JPEG bytes (grey, colour or CMYK) to an 8-bit RGBA texture; the error when they do not
/// decode, state a size outside 1 to `largestSide` pixels a side, or have more than kMostJpegScans
/// scans.
[[nodiscard]] Result<std::shared_ptr<Texture>> DecodeJpeg(std::span<const std::uint8_t> bytes, int largestSide);

}  // namespace engine
