#pragma once
// PNG files through libpng: decoded straight into a texture's RGBA layout, and written with fast
// compression (screenshots are written often, and the pixels are the same at any level).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/platform/Texture.h"

namespace engine {

/// Decodes a PNG stream of any colour type and depth to an 8-bit RGBA texture; null, with `error`
/// set, when it is not a whole PNG or its header states a size outside 1 to `largestSide` pixels a
/// side (refused before any pixel is allocated).
[[nodiscard]] std::shared_ptr<Texture> DecodePng(std::FILE* in, int largestSide, std::string& error);
/// DecodePng of bytes in memory.
[[nodiscard]] std::shared_ptr<Texture> DecodePng(std::span<const std::uint8_t> bytes, int largestSide, std::string& error);
/// DecodePng of a file, up to the largest texture; null, with `error` set, when it cannot be opened
/// or decoded.
[[nodiscard]] std::shared_ptr<Texture> ReadPngFile(const std::filesystem::path& file, std::string& error);
/// Writes 8-bit RGBA rows as a PNG file with fast compression; false, with `error` set, on failure.
[[nodiscard]] bool WritePngFile(const std::filesystem::path& file, const std::uint8_t* rgba, int width, int height,
                                std::string& error);

}  // namespace engine
