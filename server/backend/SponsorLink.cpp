/*
 * Judges a link by its characters alone, then puts the public address in front of site paths.
 */
#include "server/backend/SponsorLink.h"

#include <algorithm>
#include <cctype>

namespace bt::server {

bool IsSponsorLink(std::string_view link) {
  // Browsers read a backslash as a slash, so "/\host" would otherwise pass the path test below and
  // lead to another site.
  const bool plain = std::none_of(link.begin(), link.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f || c == '\\';
  });
  if (!plain) return false;
  // A path of this site; "//host" would be another site.
  if (link.size() > 1 && link[0] == '/' && link[1] != '/') return true;
  constexpr std::string_view https = "https://";
  if (link.size() <= https.size()) return false;
  for (std::size_t i = 0; i < https.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(link[i])) != https[i]) return false;
  const std::string_view rest = link.substr(https.size());
  // The authority ends at the first slash, question mark or hash: "host:8443/x" gives "host:8443",
  // while "/x" gives an empty one, which is refused. Text before an '@' would be user info that
  // can pass for the host.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  return !authority.empty() && authority.find('@') == std::string_view::npos;
}

std::string PublicSponsorLink(const std::string& link, const std::string& publicAddress) {
  if (!IsSponsorLink(link)) return "";
  return link.starts_with("/") ? publicAddress + link : link;
}

}  // namespace bt::server
