#pragma once
// Which peers the HTTP client may talk to, and how a pinned certificate is turned into a key pin.
#include <string>

namespace engine {

/// "" when `url` may be fetched: https to any host, plain http only to a loopback host.
/// Otherwise the reason it is refused.
[[nodiscard]] std::string CheckPeerAddress(const std::string& url);

/// True for "localhost", 127.0.0.0/8 and ::1 (with or without brackets).
[[nodiscard]] bool IsLoopbackHost(const std::string& host);

/// The curl public-key pin ("sha256//BASE64") of the certificate in the PEM file, or "" when the
/// file holds no readable certificate.
[[nodiscard]] std::string PinnedPublicKey(const std::string& certificatePemFile);

}  // namespace engine
