#pragma once
// The size a PNG file states in its first bytes, read without decoding the picture.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// Width and height in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
};

/// Bytes a PNG file must have for PngHeaderSize: the signature and the IHDR chunk's size fields.
inline constexpr std::size_t kPngHeaderBytes = 24;

/// The size in a PNG file's header; nothing when `head` does not start as a PNG does, or states a
/// size of 0 or over 16384 pixels a side.
[[nodiscard]] std::optional<PictureSize> PngHeaderSize(std::span<const std::uint8_t> head);

}  // namespace engine
