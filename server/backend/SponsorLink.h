#pragma once
// Which sponsor links an ad may carry: the game opens them, in its web view or in the browser.
#include <string>
#include <string_view>

namespace bt::server {

/// Whether `link` may be an ad's sponsor link: an https address, or a path of the backend's own
/// site ("/sponsors/steelworks"). Anything else (javascript:, file:, data:, "//host", blanks,
/// control characters) is refused.
[[nodiscard]] bool IsSponsorLink(std::string_view link);

/// The link as the ad answer gives it: a site path under `publicAddress`, an https address as it
/// stands, and "" for a stored link that is not a sponsor link (the game then keeps its default).
[[nodiscard]] std::string PublicSponsorLink(const std::string& link, const std::string& publicAddress);

}  // namespace bt::server
