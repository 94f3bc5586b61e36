// libFuzzer target for the PNG decoder that packaged pictures are read with.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/PictureLimit.h"
#include "engine/platform/PngFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (!in) return 0;
  const auto decoded = engine::DecodePng(in, engine::kLargestTextureSide);
  std::fclose(in);
  if (decoded) {
    const engine::Texture& picture = **decoded;
    constexpr int largest = engine::kLargestTextureSide;
    if (picture.width() <= 0 || picture.height() <= 0 || picture.width() > largest || picture.height() > largest ||
        picture.pixels().size() != static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4)
      std::abort();
  } else if (decoded.error().empty()) {
    std::abort();  // a file that does not decode says why
  }
  return 0;
}
