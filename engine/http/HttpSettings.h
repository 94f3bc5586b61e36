#pragma once
// Process-wide transport settings of the HTTP client: trust anchors and the answer size limit.
#include <cstddef>
#include <future>
#include <string>

namespace engine {

/// How the HTTP client checks peers and bounds answers. Certificates are always verified.
struct HttpSettings {
  /// PEM file of trusted CAs; "" uses the system's store.
  std::string caFile;
  /// PEM certificate the peer must present (its public key is pinned); "" pins nothing.
  std::string pinnedCertificateFile;
  /// Answers with a larger body are refused as a transport error.
  std::size_t maxBodyBytes = 4u * 1024u * 1024u;
  /// Seconds allowed to establish a connection.
  long connectTimeoutSeconds = 15;
  /// When valid, transfers start only once it is set: a peer started in this process may still be
  /// writing the pinned certificate or opening its port.
  std::shared_future<void> peerReady;
};

/// The settings every new transfer uses; change them before starting transfers.
[[nodiscard]] HttpSettings& HttpConfig();

}  // namespace engine
