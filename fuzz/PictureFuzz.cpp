// libFuzzer target: downloaded pictures (badges and ads) as the HTTP layer decodes them.
#include "engine/http/Picture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<std::shared_ptr<engine::Texture>> decoded = engine::DecodePicture(bt::fuzz::AsText(data, size));
  if (decoded) {
    const engine::Texture& picture = **decoded;
    if (picture.width() <= 0 || picture.height() <= 0 ||
        picture.pixels().size() != static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4) {
      std::abort();
    }
  } else if (decoded.error().empty()) {
    std::abort();  // a picture that does not decode says why
  }
  return 0;
}
