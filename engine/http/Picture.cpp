#include "engine/http/Picture.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Resources.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/JpegFile.h"
#include "engine/platform/PictureLimit.h"
#include "engine/platform/PngFile.h"
#include "engine/services/DataFiles.h"

namespace engine {

Result<std::shared_ptr<Texture>> DecodePicture(std::string_view bytes) {
  if (bytes.empty()) return Failure("no picture data");
  // Only the two formats pictures come in; each decoder refuses a size over the limit as soon as
  // it has read the header, before it allocates the pixels.
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return DecodePng(data, kMaxPictureSide);
  if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(data, kMaxPictureSide);
  return Failure(NotAPicture({}));
}

std::shared_ptr<Texture> LoadPictureResource(Resources& resources, std::string_view path) {
  const std::filesystem::path file = resources.Locate(path, {".png", ".jpg", ".jpeg"});
  if (file.empty()) return nullptr;
  const auto bytes = ReadAllText(file);
  return bytes ? DecodePicture(*bytes).ValueOr(nullptr) : nullptr;
}

PictureDownload::PictureDownload(const std::string& url) : request_(HttpClient::Instance().Get(url)) {}

Result<std::string_view> PictureDownload::bytes() const {
  if (!request_->error().empty()) return Failure(request_->error());
  if (request_->statusCode() != 200) return Failure("HTTP status " + std::to_string(request_->statusCode()));
  return std::string_view(request_->text());
}

Result<std::shared_ptr<Texture>> PictureDownload::picture() const {
  const Result<std::string_view> answer = bytes();
  if (!answer) return Failure(answer.error());
  Result<std::shared_ptr<Texture>> picture = DecodePicture(*answer);
  if (!picture) return Failure(request_->url() + ": " + picture.error());
  (*picture)->name = request_->url();
  return picture;
}

}  // namespace engine
