// The browser build: the language is the first of the browser's own (navigator.languages), and a
// page opens in a new tab with no handle back to the game.
#include "engine/device/BrowserLaunch.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// A copy on the heap that the caller frees, or null.
EM_JS(char*, BrowserLanguageTag, (), {
  const tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  return stringToNewUTF8(String(tags[0] || ""));
});

// With noopener the browser gives no window back, so a blocked pop-up cannot be told apart.
EM_JS(void, OpenInNewTab, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });

}  // namespace

std::string PreferredLanguageCode() {
  const std::unique_ptr<char, decltype(&std::free)> tag(BrowserLanguageTag(), &std::free);
  std::string code;
  for (const char* c = tag.get(); c && *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return code;
}

bool LaunchBrowser(const std::string& address, const std::string&) {
  OpenInNewTab(address.c_str());
  return true;
}

}  // namespace engine
