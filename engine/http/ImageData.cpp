#include "engine/http/ImageData.h"

#include <span>

#include "engine/core/Resources.h"
#include "engine/platform/JpegFile.h"
#include "engine/platform/PictureLimit.h"
#include "engine/platform/PngFile.h"
#include "engine/services/DataFiles.h"

namespace engine {

DecodedImage DecodeImage(std::string_view bytes) {
  if (bytes.empty()) return {nullptr, "no picture data"};
  // Only the two formats pictures come in; each decoder refuses a size over the limit as soon as
  // it has read the header, before it allocates the pixels.
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  std::string error;
  std::shared_ptr<Texture> picture;
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
    picture = DecodePng(data, kMaxPictureSide, error);
  } else if (bytes.starts_with("\xFF\xD8")) {
    picture = DecodeJpeg(data, kMaxPictureSide, error);
  } else {
    return {nullptr, NotAPicture({})};
  }
  if (!picture) return {nullptr, error};
  auto image = std::make_shared<ImageData>();
  image->width = picture->width();
  image->height = picture->height();
  image->rgba = std::move(picture->mutablePixels());
  return {image, {}};
}

std::shared_ptr<const ImageData> LoadImageResource(Resources& resources, std::string_view path) {
  const std::filesystem::path file = resources.Locate(path, {".png", ".jpg", ".jpeg"});
  if (file.empty()) return nullptr;
  const auto bytes = ReadAllText(file);
  return bytes ? DecodeImage(*bytes).image : nullptr;
}

}  // namespace engine
