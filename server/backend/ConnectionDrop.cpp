/*
 * Finds this process's own sockets by walking the descriptors listed in /proc/self/fd, a Linux
 * facility, and shuts down the connected ones whose ports match.
 */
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
  // Matches no real port, so sockets of other families are passed over.
  return -1;
}

}  // namespace

int ShutDownConnections(int localPort, int remotePort) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const int fd = std::atoi(entry.path().filename().c_str());
    sockaddr_storage peer{}, self{};
    socklen_t peerLength = sizeof peer, selfLength = sizeof self;
    // The listening socket has no peer and is skipped here.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&self), &selfLength) != 0) continue;
    // A client in this same process has localPort as its peer's port, not its own, so its end is
    // left alone.
    if (PortOf(self) != localPort || (remotePort != 0 && PortOf(peer) != remotePort)) continue;
    // shutdown leaves the descriptor open, so its number cannot be reused while its owner still
    // holds it.
    if (shutdown(fd, SHUT_RDWR) == 0) ++count;
  }
  return count;
}

}  // namespace bt::server
