#pragma once
// The scheme and host of an address, read by curl's URL parser on the desktop and by the page's
// own URL parser in the browser (web/).
#include <optional>
#include <string>

namespace engine {

/// Lower-cased scheme ("https") and host of an address.
struct UrlParts {
  std::string scheme;
  std::string host;
};

/// The parts of `url`, or nothing when it is no absolute address.
[[nodiscard]] std::optional<UrlParts> SplitUrl(const std::string& url);

}  // namespace engine
