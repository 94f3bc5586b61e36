#pragma once
// Reading and writing picture files (PNG, JPEG, BMP) to and from textures.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Texture.h"

namespace engine {

/// Decodes a picture file; throws AssetError naming the file.
[[nodiscard]] std::shared_ptr<Texture> ReadImageFile(const std::filesystem::path& file);
/// A PNG file's size now and its pixels on their first read (a failure then is logged, naming the
/// file, and leaves the picture clear); other kinds are decoded at once. Throws AssetError naming
/// the file when it does not start as a picture does.
[[nodiscard]] std::shared_ptr<Texture> ReadImageFileDeferred(const std::filesystem::path& file);
/// Writes a texture as PNG; throws AssetError naming the file.
void WritePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace engine
