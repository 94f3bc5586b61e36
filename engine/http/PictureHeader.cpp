#include "engine/http/PictureHeader.h"

#include <cstdint>

namespace engine {
namespace {

long BigEndian(std::string_view bytes, std::size_t at, int count) {
  long value = 0;
  for (int i = 0; i < count; ++i) value = value * 256 + static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::optional<PictureHeader> PngHeader(std::string_view bytes) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return PictureHeader{"PNG", BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

std::optional<PictureHeader> JpegHeader(std::string_view bytes) {
  // Markers follow the start of image; the first start-of-frame (0xC0-0xCF but for the DHT, JPG
  // and DAC markers C4, C8 and CC) holds the height and width.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end of image or scan data before any frame
    const long length = BigEndian(bytes, at + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return PictureHeader{"JPG", BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    at += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return PngHeader(bytes);
  if (bytes.starts_with("\xFF\xD8")) return JpegHeader(bytes);
  return std::nullopt;
}

}  // namespace engine
