#pragma once
// How long the backend's peers may take over their requests and answers.
#include <chrono>

namespace bt::server {

/// How long peers may take.
struct TransportLimits {
  /// For the handshake and headers and body of a request (the first one of a connection), or for
  /// headers and body of each further request, counted from its first byte.
  std::chrono::milliseconds request{10'000};
  /// The same on a reserved worker, which answers one request and closes.
  std::chrono::milliseconds busyRequest{2'000};
  /// An idle keep-alive connection is closed after this.
  std::chrono::milliseconds keepAlive{2'000};
  /// For each write of an answer.
  std::chrono::milliseconds write{5'000};
};

}  // namespace bt::server
