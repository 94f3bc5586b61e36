/*
 * Decides whether an address loads in the in-app view, goes to the browser or is refused.
 * AllowSiteInView fills a process-wide, mutex-guarded list of origins; DecideNavigation reduces an
 * https address to its origin in the same way and looks it up there. AdmitToView acts on that
 * decision for a web view and passes browser addresses on to Device::OpenURL, which asks
 * DecideNavigation again. A site has to be allowed before its pages are decided on, or they go to
 * the browser.
 */
#include "engine/device/NavigationPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

struct Sites {
  std::mutex mutex;
  // Holds only results of HttpsOrigin, each once, so comparing strings is enough to match a site.
  std::vector<std::string> origins;
};
Sites& InView() {
  static Sites sites;
  return sites;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: std::tolower is undefined for negative values, which a plain char may hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

/// Characters on which address parsers disagree (WebKit reads a backslash as a slash, curl does
/// not), or that no well-formed address holds.
bool HasAmbiguousCharacter(std::string_view address) {
  return std::any_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f || c == '\\';
  });
}

/// A host name of letters, digits, dots and dashes, or a bracketed IPv6 address: nothing that
/// parsers could split differently ("a.example:8443:443", "%61.example").
bool ValidHost(std::string_view host) {
  // "[]" is too short to count as bracketed, and then fails because a bracket is not a name
  // character.
  const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
  const std::string_view inner = bracketed ? host.substr(1, host.size() - 2) : host;
  return !inner.empty() && std::all_of(inner.begin(), inner.end(), [bracketed](char c) {
    const bool nameCharacter = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    return bracketed ? std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.' : nameCharacter;
  });
}

/// "https://host[:port]" of a plain https address (lower-cased, without the default port); the
/// error says why it is not one.
Result<std::string> HttpsOrigin(std::string_view address) {
  constexpr std::string_view scheme = "https://";
  if (address.size() < scheme.size() || Lower(address.substr(0, scheme.size())) != scheme)
    return Failure("not an https address");
  const std::string_view rest = address.substr(scheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos)
    return Failure("an address with a user name in front of its host is refused");
  const std::size_t colon = authority.rfind(':');
  // A closing bracket after the last colon means that the colon belongs to an IPv6 address:
  // "[::1]" has no port, "[::1]:8443" has port 8443.
  const bool hasPort = colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos;
  const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
  const std::string_view port = hasPort ? authority.substr(colon + 1) : std::string_view{};
  // An empty port passes, so "a.example:" equals "a.example". With two colons the first stays in
  // the host, which ValidHost rejects.
  if (!ValidHost(host) || !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return Failure("the address has no valid host and port");
  std::string origin = "https://" + Lower(host);
  if (!port.empty() && port != "443") origin += ":" + std::string(port);
  return origin;
}

/// A mailto address goes to the mail program only with plain headers: "attach" and the like
/// would send the user's files.
bool PlainMailto(std::string_view address) {
  const std::size_t query = address.find('?');
  if (query == std::string_view::npos) return true;
  constexpr std::array<std::string_view, 5> plain = {"to", "cc", "bcc", "subject", "body"};
  std::string_view rest = address.substr(query + 1);
  while (true) {
    const std::size_t amp = rest.find('&');
    // Cuts one field at the ampersand, then its name at the equals sign. "to=a&attach=f" passes
    // "to" and fails on "attach". Names are not percent-decoded, so an encoded name fails, as does
    // an empty one.
    const std::string name = Lower(rest.substr(0, rest.substr(0, amp).find('=')));
    if (std::find(plain.begin(), plain.end(), name) == plain.end()) return false;
    if (amp == std::string_view::npos) return true;
    rest.remove_prefix(amp + 1);
  }
}

}  // namespace

bool AllowSiteInView(std::string_view address) {
  if (HasAmbiguousCharacter(address)) return false;
  const Result<std::string> origin = HttpsOrigin(address);
  if (!origin) return false;
  std::lock_guard lock(InView().mutex);
  auto& origins = InView().origins;
  // Allowing a site twice adds nothing and still returns true.
  if (std::find(origins.begin(), origins.end(), *origin) == origins.end()) origins.push_back(*origin);
  return true;
}

void ClearSitesInView() {
  std::lock_guard lock(InView().mutex);
  InView().origins.clear();
}

NavigationDecision DecideNavigation(std::string_view address) {
  using enum NavigationTarget;
  if (HasAmbiguousCharacter(address)) return {Refused, "the address holds blanks, control characters or backslashes"};
  // Without a colon the whole address is taken as the scheme, so "a.example/x" is refused below.
  const std::string scheme = Lower(address.substr(0, address.find(':')));
  if (scheme == "mailto") {
    if (!PlainMailto(address)) return {Refused, "a mailto address may only give to, cc, bcc, subject and body"};
    return {Browser, ""};
  }
  if (scheme != "https") return {Refused, "only https pages and mailto addresses are opened"};
  const Result<std::string> origin = HttpsOrigin(address);
  if (!origin) return {Refused, origin.error()};
  std::lock_guard lock(InView().mutex);
  const auto& origins = InView().origins;
  // The match is exact: a subdomain or another port of an allowed site goes to the browser.
  return {std::find(origins.begin(), origins.end(), *origin) != origins.end() ? View : Browser, ""};
}

bool AdmitToView(std::string_view address, bool startedByUser) {
  const NavigationDecision decision = DecideNavigation(address);
  switch (decision.target) {
    case NavigationTarget::View: return true;
    case NavigationTarget::Browser:
      if (startedByUser) {
        // DecideNavigation has released the mutex by now; OpenURL locks it again through the same
        // function, which would deadlock if it were still held.
        Device::OpenURL(address);
      } else {
        LogNotOpening(address, "a page may send the user to another site only on a tap");
      }
      // False even after a successful hand-over, so that the view does not load the page as well.
      return false;
    case NavigationTarget::Refused: LogNotOpening(address, decision.reason); return false;
  }
  // Reached only by a value outside the enumerators, since each case returns; the view then stays
  // closed to the address.
  return false;
}

void LogNotOpening(std::string_view address, std::string_view reason) {
  Log::Error("Not opening '" + MaskAddress(address) + "': " + std::string(reason));
}

}  // namespace engine
