// libFuzzer target for the PNG header reader that sizes pictures before they are decoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/platform/PngHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = engine::PngHeaderSize(std::span<const std::uint8_t>(data, size));
  // A size that was read is always one a texture can hold.
  if (picture && (picture->width <= 0 || picture->height <= 0 || picture->width > 16384 || picture->height > 16384)) std::abort();
  return 0;
}
