#pragma once
// Plain TCP connections to a loopback port that never send a byte, as a stalled or hostile client
// would hold them.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/server/LoopbackSocket.h"

namespace bt::testing {

/// `count` connections to 127.0.0.1:`port`, closed when this goes.
class IdleConnections {
 public:
  IdleConnections(int port, int count) {
    for (int i = 0; i < count; ++i) {
      const int fd = ConnectToLoopback(port);
      if (fd < 0) {
        throw std::runtime_error("idle connection " + std::to_string(i) + " to port " + std::to_string(port) + " failed");
      }
      sockets_.push_back(fd);
    }
  }
  ~IdleConnections() {
    for (const int fd : sockets_) close(fd);
  }
  IdleConnections(const IdleConnections&) = delete;
  IdleConnections& operator=(const IdleConnections&) = delete;

 private:
  std::vector<int> sockets_;
};

}  // namespace bt::testing
