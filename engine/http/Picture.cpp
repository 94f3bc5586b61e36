/*
 * Turns picture bytes into textures and saves repeated downloads with the PictureCache. A
 * PictureDownload looks in the cache first, then sends no request, a conditional one or a plain
 * one. Once it is done, picture() picks between the kept texture, one stored meanwhile and a fresh
 * decode, which it stores for later downloads.
 */
#include "engine/http/Picture.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Resources.h"
#include "engine/http/HttpClient.h"
#include "engine/http/PictureCache.h"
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

PictureDownload::PictureDownload(const std::string& url) : url_(url), kept_(PictureCache::Instance().Find(url)) {
  if (kept_ && PictureCache::Instance().IsFresh(*kept_)) return;
  // A stale kept picture adds its validators to the request, so the server can answer 304 without
  // sending the bytes again.
  request_ = HttpClient::Instance().Get(url, kept_ ? RevalidationHeaders(*kept_) : std::map<std::string, std::string>{});
}

Result<std::shared_ptr<Texture>> PictureDownload::picture() const {
  // No request means the constructor found a fresh entry, so kept_ is not null here.
  if (!request_) return kept_->picture;
  if (!request_->error().empty()) return Failure(request_->error());
  PictureCache& cache = PictureCache::Instance();
  if (request_->statusCode() == 304 && kept_) {
    // Another download of the address may have renewed or replaced the entry meanwhile.
    const std::shared_ptr<const CachedPicture> renewed = cache.Renew(url_, request_->responseHeaders());
    // Renew returns null when the entry has left the cache meanwhile; kept_ still owns its
    // picture, so the 304 can be honoured.
    return renewed ? renewed->picture : kept_->picture;
  }
  if (request_->statusCode() != 200) return Failure("HTTP status " + std::to_string(request_->statusCode()));
  // A pointer other than kept_ means the entry was put there after this download began. Using it
  // lets simultaneous downloads share one texture.
  if (const auto stored = cache.Find(url_); stored && stored != kept_) return stored->picture;  // decoded once already
  Result<std::shared_ptr<Texture>> picture = DecodePicture(request_->text());
  if (!picture) return Failure(url_ + ": " + picture.error());
  (*picture)->name = url_;
  cache.Store(url_, request_->responseHeaders(), *picture);
  return picture;
}

}  // namespace engine
