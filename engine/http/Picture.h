#pragma once
// Pictures from outside: downloaded or packaged PNG and JPEG bytes, checked and decoded into
// textures under one size policy.
//
//   const engine::PictureDownload download(url);
//   co_await engine::WaitUntil([&] { return download.isDone(); });
//   if (const auto picture = download.picture()) Show(*picture);
//   else engine::Log::Warning("Problem downloading image: " + picture.error());
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/Texture.h"

namespace engine {

class Resources;

/// The longest side a picture from outside may have.
inline constexpr int kMaxPictureSide = 4096;

/// Decodes PNG or JPEG bytes of at most kMaxPictureSide pixels a side.
[[nodiscard]] Result<std::shared_ptr<Texture>> DecodePicture(std::string_view bytes);

/// The packaged picture at resource path `path` (a .png, .jpg or .jpeg file), or null when there
/// is none or it does not decode.
[[nodiscard]] std::shared_ptr<Texture> LoadPictureResource(Resources& resources, std::string_view path);

struct CachedPicture;

/// A picture downloaded with a GET of its address, or taken from the process's PictureCache while
/// its answer is fresh there. Downloads of one address share one decoded picture.
class PictureDownload {
 public:
  explicit PictureDownload(const std::string& url);

  [[nodiscard]] bool isDone() const { return !request_ || request_->isDone(); }
  /// Once done, the decoded picture named by its address; the transport's error, "HTTP status N"
  /// for any answer but 200 or 304 (an error page is no picture, whatever its bytes), or the
  /// address and why the bytes do not decode.
  [[nodiscard]] Result<std::shared_ptr<Texture>> picture() const;

 private:
  std::string url_;
  std::shared_ptr<const CachedPicture> kept_;  // what the cache held when the download began
  HttpHandle request_;                         // null when the kept picture was fresh
};

}  // namespace engine
