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

/// Decodes PNG or JPEG bytes.
[[nodiscard]] DecodedImage DecodeImage(std::string_view bytes);

}  // namespace engine
