/*
 * Checks the signature and chunk name at fixed offsets, then reads two big-endian fields as the
 * picture's size.
 */
#include "engine/platform/PngHeader.h"

#include <cstring>

#include "engine/platform/PictureLimit.h"

namespace engine {

std::optional<PictureSize> PngHeaderSize(std::span<const std::uint8_t> head) {
  static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (head.size() < kPngHeaderBytes || std::memcmp(head.data(), signature, sizeof signature) != 0 ||
      std::memcmp(head.data() + 12, "IHDR", 4) != 0)
    return std::nullopt;
  // Bytes are widened before shifting, as 0x80 << 24 would not fit a signed int.
  const auto bigEndian = [&](std::size_t at) {
    return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
           static_cast<std::uint32_t>(head[at + 2]) << 8 | static_cast<std::uint32_t>(head[at + 3]);
  };
  // 8 signature bytes, 4 of chunk length and 4 of chunk name put the width at 16.
  const std::uint32_t width = bigEndian(16), height = bigEndian(20);
  constexpr std::uint32_t largest = kLargestTextureSide;
  if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
