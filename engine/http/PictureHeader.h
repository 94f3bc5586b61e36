#pragma once
// The size a PNG or JPEG file declares in its header, read before anything is decoded, so that a
// small file cannot make the decoder allocate gigabytes.
#include <optional>
#include <string_view>

namespace engine {

/// Width and height in pixels, and which decoder reads the file.
struct PictureHeader {
  const char* type;  // "PNG" or "JPG", as SDL_image names them
  long width = 0;
  long height = 0;
};

/// The header of a PNG (its IHDR chunk) or a JPEG (its first frame header); nothing for any other
/// file, or when the header is cut short.
[[nodiscard]] std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

}  // namespace engine
