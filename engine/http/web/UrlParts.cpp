// The page's own URL parser reads addresses in the browser build.
#include "engine/http/UrlParts.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// "scheme host" on the heap (the caller frees it), or null when `url` is no absolute address.
EM_JS(char*, SchemeAndHost, (const char* url), {
  try {
    const parsed = new URL(UTF8ToString(url));
    return stringToNewUTF8(parsed.protocol.replace(/:$/, "") + " " + parsed.hostname);
  } catch (e) {
    return 0;
  }
});

}  // namespace

std::optional<UrlParts> SplitUrl(const std::string& url) {
  const std::unique_ptr<char, decltype(&std::free)> found(SchemeAndHost(url.c_str()), &std::free);
  if (!found) return std::nullopt;
  const std::string text = found.get();
  const std::size_t space = text.find(' ');
  return UrlParts{text.substr(0, space), text.substr(space + 1)};
}

}  // namespace engine
