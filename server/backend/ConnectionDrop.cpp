#include "server/backend/ConnectionDrop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>

namespace bt::server {
namespace {

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

}  // namespace

bool ShutDownConnection(int remotePort, int localPort) {
  // The HTTP library does not hand its sockets to handlers, so find ours among the open descriptors.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const int fd = std::atoi(entry.path().filename().c_str());
    sockaddr_storage peer{}, self{};
    socklen_t peerLength = sizeof peer, selfLength = sizeof self;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&self), &selfLength) != 0) continue;
    if (PortOf(peer) == remotePort && PortOf(self) == localPort) return shutdown(fd, SHUT_RDWR) == 0;
  }
  return false;
}

}  // namespace bt::server
