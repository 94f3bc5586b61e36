// libFuzzer target for the headless web view's page reader: page messages, forms, addresses, and
// where the navigation policy sends the addresses a page gives.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/webview/PageReader.h"

namespace {

bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool sites = engine::AllowSiteInView("https://127.0.0.1:8443");
  (void)sites;
  const std::string html(reinterpret_cast<const char*>(data), size);
  // A page message is logged: escaped, it can never make a line of its own.
  for (const std::string& message : engine::PageMessages(html))
    if (HasControlCharacter(engine::EscapeControlCharacters(message))) std::abort();
  for (const engine::PageForm& form : engine::PageForms(html)) {
    const std::string target = engine::ResolveAddress("https://127.0.0.1:8443/signup/", form.action);
    const engine::NavigationDecision decision = engine::DecideNavigation(target);
    if (decision.target != engine::NavigationTarget::Refused &&
        (HasControlCharacter(target) || target.find('\\') != std::string::npos))
      std::abort();
    std::string lower = target;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (decision.target == engine::NavigationTarget::View && lower.rfind("https://127.0.0.1:8443", 0) != 0) std::abort();
    (void)engine::MaskAddress(target);
    for (const std::string& field : form.fields) {
      // An encoded value never carries a separator of the form body.
      const std::string encoded = engine::FormEncode(field);
      if (encoded.find_first_of("&= ") != std::string::npos) std::abort();
    }
  }
  return 0;
}
