/*
 * Parses an address with curl and returns its scheme and host in lower case, or nothing if a step
 * fails.
 */
#include "engine/http/UrlParts.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace engine {

std::optional<UrlParts> SplitUrl(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  // With flags of 0, curl rejects an address that has no scheme, such as "example.com/a".
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  for (auto [part, out] : {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* text = nullptr;
    if (curl_url_get(handle.get(), part, &text, 0) != CURLUE_OK) return std::nullopt;
    *out = text;
    // curl allocated this text, so it is copied out before being freed.
    curl_free(text);
  }
  for (char& c : parts.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : parts.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return parts;
}

}  // namespace engine
