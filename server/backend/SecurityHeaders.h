#pragma once
// Headers every answer of the backend carries, and the TLS versions and suites it accepts.
#include <openssl/ssl.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bt::server {

/// Content-Security-Policy (the pages' inline style and script allowed by hash, nothing else
/// inline; framed by this site's own pages only, such as the browser game's web view),
/// X-Content-Type-Options and Strict-Transport-Security.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> SecurityHeaders();

/// "'sha256-…'", a policy's source expression for an inline element (or handler) with this text.
[[nodiscard]] std::string HashSource(std::string_view text);

/// TLS 1.2 with forward-secret AEAD suites only, or TLS 1.3; throws when OpenSSL refuses.
void RestrictTls(SSL_CTX& context);

}  // namespace bt::server
