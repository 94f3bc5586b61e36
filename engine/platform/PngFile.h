#pragma once
// PNG files through libpng: decoded straight into a texture's RGBA layout, and written with fast
// compression (screenshots are written often, and the pixels are the same at any level).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/PictureLimit.h"
#include "engine/platform/Texture.h"

namespace engine {

/// Bytes of a PNG file up to the end of its header chunk: the signature and the IHDR chunk.
inline constexpr std::size_t kPngHeaderBytes = 33;

/// Decodes a PNG stream of any colour type and depth to an 8-bit RGBA texture; the error when it
/// is not a whole PNG or its header states a size outside 1 to `largestSide` pixels a side
/// (refused before any pixel is allocated).
[[nodiscard]] Result<std::shared_ptr<Texture>> DecodePng(std::FILE* in, int largestSide);
/// DecodePng of bytes in memory.
[[nodiscard]] Result<std::shared_ptr<Texture>> DecodePng(std::span<const std::uint8_t> bytes, int largestSide);
/// DecodePng of a file, up to the largest texture; the error when it cannot be opened or decoded.
[[nodiscard]] Result<std::shared_ptr<Texture>> ReadPngFile(const std::filesystem::path& file);
/// The size stated by the header libpng reads from `head`, the first kPngHeaderBytes of a PNG
/// file (more are not read), without decoding the picture; the error when it is no PNG header or
/// the size is outside 1 to the largest texture side.
[[nodiscard]] Result<PictureSize> ReadPngSize(std::span<const std::uint8_t> head);
/// Writes 8-bit RGBA rows as a PNG file with fast compression; the error on failure.
[[nodiscard]] Result<void> WritePngFile(const std::filesystem::path& file, const std::uint8_t* rgba, int width, int height);

}  // namespace engine
