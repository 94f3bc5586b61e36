#pragma once
// The HTTPS server: each connection on its worker, with a whole deadline per request and busy
// answers once the unreserved workers are taken.
#include <httplib.h>

#include <string>

#include "server/backend/TransportLimits.h"

namespace bt::server {

class TlsServer final : public httplib::SSLServer {
 public:
  /// Throws when the certificate or key cannot be loaded.
  TlsServer(const std::string& certificateFile, const std::string& keyFile, TransportLimits limits);

 private:
  bool process_and_close_socket(socket_t socket) override;

  TransportLimits limits_;
};

}  // namespace bt::server
