// libFuzzer target for the PNG header reader that sizes pictures before they are decoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/platform/PngFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = engine::ReadPngSize(std::span<const std::uint8_t>(data, size));
  // A size that was read is always one a texture can hold; a refusal says why.
  constexpr int largest = engine::kLargestTextureSide;
  if (picture && (picture->width <= 0 || picture->height <= 0 || picture->width > largest || picture->height > largest)) std::abort();
  if (!picture && picture.error().empty()) std::abort();
  return 0;
}
