/*
 * Keeps decoded pictures by address within a byte budget and derives from the answer's headers how
 * long each stays fresh. Store files a new picture, RevalidationHeaders turns its validators into
 * a conditional request, and Renew extends the entry when the server answers 304. keptBytes_ has
 * to match the entries throughout, so removals go through Forget, which adjusts both.
 */
#include "engine/http/PictureCache.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a prefix does not match. The casts matter
  // because tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

/// The value of header `name` (in any letter case), "" when absent.
std::string_view HeaderValue(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers)
    if (SameLetters(key, name)) return value;
  return {};
}

/// A validator to send back in a request header; "" when it holds control characters (a CR or LF
/// would start another header of the server's choosing).
std::string Validator(std::string_view value) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
  // control characters.
  const bool clean = std::none_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  return clean ? std::string(value) : std::string();
}

/// What a Cache-Control header allows.
struct CachePolicy {
  bool store = true;
  std::optional<long long> maxAgeSeconds;  // none: stale at once
};

CachePolicy ReadCacheControl(std::string_view header) {
  CachePolicy policy;
  // Each pass takes one directive off the front: "max-age=60, no-store" yields 60 seconds first,
  // then clears store. The first max-age wins, while no-cache sets the age to 0 wherever it
  // stands.
  while (!header.empty()) {
    const std::size_t comma = header.find(',');
    std::string_view directive = header.substr(0, comma);
    header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    while (!directive.empty() && directive.front() == ' ') directive.remove_prefix(1);
    while (!directive.empty() && directive.back() == ' ') directive.remove_suffix(1);
    const std::size_t equals = directive.find('=');
    const std::string_view name = directive.substr(0, equals);
    if (SameLetters(name, "no-store")) policy.store = false;
    else if (SameLetters(name, "no-cache")) policy.maxAgeSeconds = 0;
    else if (SameLetters(name, "max-age") && equals != std::string_view::npos && !policy.maxAgeSeconds) {
      const std::string_view digits = directive.substr(equals + 1);
      long long seconds = 0;
      // Both the error code and the end position are checked, since from_chars accepts a numeric
      // prefix: "60s" parses as 60 but stops early, and so counts as 0.
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
      // A malformed age is no permission to keep the answer.
      policy.maxAgeSeconds = error == std::errc() && end == digits.data() + digits.size() && seconds >= 0 ? seconds : 0;
    }
  }
  return policy;
}

/// The pixel bytes a kept picture holds.
std::size_t BytesOf(const CachedPicture& entry) {
  // Four bytes per pixel, so 1000 x 500 counts as 2,000,000. The sides are widened before
  // multiplying to keep the product out of int.
  return entry.picture ? static_cast<std::size_t>(entry.picture->width()) * static_cast<std::size_t>(entry.picture->height()) * 4 : 0;
}

}  // namespace

// An answer without max-age gets the present moment as its limit, just like one with max-age=0.
PictureCache::Clock::time_point PictureCache::FreshUntil(std::string_view cacheControl) const {
  // Ages beyond a year are cut to one, so that the sum cannot overflow.
  const long long seconds = std::min<long long>(ReadCacheControl(cacheControl).maxAgeSeconds.value_or(0), 365LL * 24 * 3600);
  return now_() + std::chrono::seconds(seconds);
}

PictureCache& PictureCache::Instance() {
  static PictureCache cache;
  return cache;
}

std::shared_ptr<const CachedPicture> PictureCache::Find(const std::string& url) const {
  const auto found = entries_.find(url);
  return found == entries_.end() ? nullptr : found->second.kept;
}

void PictureCache::Forget(const std::string& url) {
  const auto found = entries_.find(url);
  if (found == entries_.end()) return;
  // The size is read from the entry, so it must be subtracted before the erase.
  keptBytes_ -= BytesOf(*found->second.kept);
  // Store passes the key held inside this very entry when it evicts, so url must not be read after
  // this line.
  entries_.erase(found);
}

void PictureCache::Store(const std::string& url, const HttpHeaders& headers, std::shared_ptr<Texture> picture) {
  const std::string_view cacheControl = HeaderValue(headers, "Cache-Control");
  const CachePolicy policy = ReadCacheControl(cacheControl);
  CachedPicture entry{std::move(picture), Validator(HeaderValue(headers, "ETag")), Validator(HeaderValue(headers, "Last-Modified")),
                      FreshUntil(cacheControl)};
  // Kept only when it can save a download: fresh for a while, or cheap to revalidate.
  const bool useful = policy.maxAgeSeconds.value_or(0) > 0 || !entry.entityTag.empty() || !entry.lastModified.empty();
  // The old entry goes before the policy is checked, so an answer that may not be kept still
  // removes its predecessor, and a replacement is not counted twice.
  Forget(url);
  if (!policy.store || !useful) return;
  keptBytes_ += BytesOf(entry);
  entries_[url] = {std::make_shared<const CachedPicture>(std::move(entry)), ++stores_};
  // Evicts in order of storing, not of last use. A picture larger than the whole budget ends up
  // evicting itself too; the sum is then 0, which ends the loop before min_element could meet an
  // empty map.
  while (keptBytes_ > budgetBytes_) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                         [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    Forget(oldest->first);
  }
}

std::shared_ptr<const CachedPicture> PictureCache::Renew(const std::string& url, const HttpHeaders& headers) {
  const auto found = entries_.find(url);
  if (found == entries_.end()) return nullptr;
  const std::string_view cacheControl = HeaderValue(headers, "Cache-Control");
  // Entries are shared as const, so a copy is changed and downloads holding the old one see no
  // difference. The copy points to the same texture, which leaves keptBytes_ correct.
  auto renewed = std::make_shared<CachedPicture>(*found->second.kept);
  renewed->freshUntil = FreshUntil(cacheControl);
  // An answer without a usable ETag leaves the earlier tag in place for the next revalidation.
  if (std::string tag = Validator(HeaderValue(headers, "ETag")); !tag.empty()) renewed->entityTag = std::move(tag);
  // With no-store the entry is dropped, yet the renewed copy is still returned, so the caller gets
  // its picture this once.
  if (ReadCacheControl(cacheControl).store) found->second.kept = renewed;
  else Forget(url);
  return renewed;
}

std::map<std::string, std::string> RevalidationHeaders(const CachedPicture& entry) {
  std::map<std::string, std::string> headers;
  if (!entry.entityTag.empty()) headers["If-None-Match"] = entry.entityTag;
  if (!entry.lastModified.empty()) headers["If-Modified-Since"] = entry.lastModified;
  return headers;
}

}  // namespace engine
