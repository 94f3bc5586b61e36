#pragma once
// PNG files through libpng: decoded straight into a texture's RGBA layout, and written with fast
// compression (screenshots are written often, and the pixels are the same at any level).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Decodes a PNG stream of any colour type and depth to an 8-bit RGBA texture; null, with `error`
/// set, when it is not a whole PNG.
[[nodiscard]] std::shared_ptr<Texture> DecodePng(std::FILE* in, std::string& error);
/// DecodePng of a file; null, with `error` set, when it cannot be opened or decoded.
[[nodiscard]] std::shared_ptr<Texture> ReadPngFile(const std::filesystem::path& file, std::string& error);
/// Writes 8-bit RGBA rows as a PNG file with fast compression; false, with `error` set, on failure.
[[nodiscard]] bool WritePngFile(const std::filesystem::path& file, const std::uint8_t* rgba, int width, int height,
                                std::string& error);

}  // namespace engine
