#pragma once
// Downloaded pictures kept for the rest of the process, keyed by address, for as long as their
// answer's cache headers allow; a stale one with a validator is asked for again conditionally.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/HttpRequest.h"
#include "engine/platform/Texture.h"

namespace engine {

/// A kept picture and what the server said about keeping it.
struct CachedPicture {
  std::shared_ptr<Texture> picture;
  std::string entityTag;     // the answer's ETag, "" when none
  std::string lastModified;  // the answer's Last-Modified, "" when none
  std::chrono::steady_clock::time_point freshUntil;
};

/// The process's kept pictures. Used on the thread that runs the HTTP client.
class PictureCache {
 public:
  using Clock = std::chrono::steady_clock;
  /// Pixel bytes kept at most; the pictures kept longest go first. A picture from outside may be
  /// 64 MiB on its own, so the answers of a backend must not be able to pile up without end.
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{96} << 20;

  explicit PictureCache(std::size_t budgetBytes = kDefaultBudgetBytes) : budgetBytes_(budgetBytes) {}

  [[nodiscard]] static PictureCache& Instance();

  /// The kept entry for `url`, fresh or stale; null when none is kept.
  [[nodiscard]] std::shared_ptr<const CachedPicture> Find(const std::string& url) const;
  /// Keeps `picture` as the answer for `url` when `headers` allow it; forgets any kept one when
  /// they say "no-store".
  void Store(const std::string& url, const HttpHeaders& headers, std::shared_ptr<Texture> picture);
  /// After a "304 Not Modified" for `url`: the kept picture with its freshness renewed by `headers`.
  [[nodiscard]] std::shared_ptr<const CachedPicture> Renew(const std::string& url, const HttpHeaders& headers);
  /// True when `entry` may be used without asking the server.
  [[nodiscard]] bool IsFresh(const CachedPicture& entry) const { return now_() < entry.freshUntil; }
  /// Where the cache reads the time, so that ages can pass without waiting for them.
  void SetClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

 private:
  [[nodiscard]] Clock::time_point FreshUntil(std::string_view cacheControl) const;
  void Forget(const std::string& url);

  struct Entry {
    std::shared_ptr<const CachedPicture> kept;
    std::uint64_t order = 0;  // when it was stored
  };
  std::map<std::string, Entry> entries_;
  std::size_t budgetBytes_;
  std::size_t keptBytes_ = 0;
  std::uint64_t stores_ = 0;
  std::function<Clock::time_point()> now_ = Clock::now;
};
/// The conditional request headers that revalidate `entry` (none when it has no validator).
[[nodiscard]] std::map<std::string, std::string> RevalidationHeaders(const CachedPicture& entry);

}  // namespace engine
