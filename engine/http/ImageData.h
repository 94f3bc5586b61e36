#pragma once
// Pictures decoded from downloaded or stored bytes (PNG, JPEG) into plain RGBA pixels.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded picture: rows top to bottom, 4 bytes (R, G, B, A) per pixel.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// The result of decoding: a picture, or the reason there is none.
struct DecodedImage {
  std::shared_ptr<ImageData> image;
  std::string error;
};

/// The longest side a decoded picture may have.
inline constexpr int kMaxPictureSide = 4096;

/// Decodes PNG or JPEG bytes of at most kMaxPictureSide pixels a side.
[[nodiscard]] DecodedImage DecodeImage(std::string_view bytes);

class Resources;
/// The packaged picture at resource path `path` (a .png, .jpg or .jpeg file), or null when there
/// is none or it does not decode.
[[nodiscard]] std::shared_ptr<const ImageData> LoadImageResource(Resources& resources, std::string_view path);

}  // namespace engine
