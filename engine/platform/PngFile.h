#pragma once
// PNG files through libpng: decoded straight into a texture's RGBA layout, and written with fast
// compression (a screenshot is written in a fraction of the time the default level takes, and
// decodes to the same pixels).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A decoded picture: width * height * 4 bytes, r g b a, rows from the top.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Decodes a PNG stream of any colour type and depth to 8-bit RGBA; nothing, with `error` set,
/// when it is not a whole PNG.
[[nodiscard]] std::optional<RgbaPicture> DecodePng(std::FILE* in, std::string& error);
/// DecodePng of a file; nothing, with `error` set, when it cannot be opened or decoded.
[[nodiscard]] std::optional<RgbaPicture> ReadPngFile(const std::filesystem::path& file, std::string& error);
/// Writes 8-bit RGBA rows as a PNG file at zlib level 1; false, with `error` set, on failure.
[[nodiscard]] bool WritePngFile(const std::filesystem::path& file, const std::uint8_t* rgba, int width, int height,
                                std::string& error);

}  // namespace engine
