// libFuzzer target: the cache headers of a downloaded picture's answer, and of the 304 that renews
// it, as the picture cache reads them. The input is header lines; a line "--" starts the 304's.
#include <memory>
#include <string>

#include "engine/http/PictureCache.h"
#include "fuzz/FuzzSupport.h"

namespace {

/// "Name: value" lines into headers, as the HTTP client hands them over.
engine::HttpHeaders ReadHeaders(std::string_view lines) {
  engine::HttpHeaders headers;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
      headers[std::string(line.substr(0, colon))] = std::string(line.substr(colon + 1));
  }
  return headers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = bt::fuzz::AsText(data, size);
  const std::size_t split = text.find("\n--\n");
  const engine::HttpHeaders answer = ReadHeaders(text.substr(0, split));
  const engine::HttpHeaders renewal = ReadHeaders(split == std::string_view::npos ? std::string_view() : text.substr(split + 4));

  engine::PictureCache cache;
  const auto picture = std::make_shared<engine::Texture>(1, 1);
  cache.Store("https://a.example/p.png", answer, picture);
  if (const auto kept = cache.Find("https://a.example/p.png")) {
    if (kept->picture != picture) std::abort();
    (void)cache.IsFresh(*kept);
    for (const auto& [name, value] : engine::RevalidationHeaders(*kept))
      if (value.find_first_of("\r\n") != std::string::npos) std::abort();  // would split the request's header
    const auto renewed = cache.Renew("https://a.example/p.png", renewal);
    if (!renewed || renewed->picture != picture) std::abort();
  }
  return 0;
}
