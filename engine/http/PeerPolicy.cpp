/*
 * Decides by scheme and host whether a URL may be fetched, giving the reason as text when it may
 * not.
 */
#include "engine/http/PeerPolicy.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/http/UrlParts.h"

namespace engine {

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  unsigned a = 0, b = 0, c = 0, d = 0;
  char tail = 0;
  return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 127 && b < 256 && c < 256 && d < 256;
}

std::string CheckPeerAddress(const std::string& url) {
  const auto parts = SplitUrl(url);
  if (!parts) return "malformed URL \"" + MaskAddress(url) + "\"";
  if (parts->scheme == "https") return {};
  if (parts->scheme == "http" && IsLoopbackHost(parts->host)) return {};
  if (parts->scheme == "http") return "plain http refused for the non-loopback host \"" + parts->host + "\"";
  return "unsupported URL scheme \"" + parts->scheme + "\"";
}

}  // namespace engine
