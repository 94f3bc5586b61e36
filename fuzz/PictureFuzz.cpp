// libFuzzer target: downloaded pictures (badges and ads) as the HTTP layer decodes them.
#include "engine/http/ImageData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::DecodedImage decoded = engine::DecodeImage(bt::fuzz::AsText(data, size));
  if (decoded.image) {
    const engine::ImageData& image = *decoded.image;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
      std::abort();
    }
  } else if (decoded.error.empty()) {
    std::abort();  // a picture that does not decode says why
  }
  return 0;
}
