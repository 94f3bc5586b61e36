/*
 * Runs TLS over a non-blocking socket so that each wait is a poll with an end time. The handshake,
 * reads and writes share one pattern: try the OpenSSL call, let AwaitRetry poll for what it asked
 * for, then repeat it. Reads stop at the deadline set last, while each write starts its own clock.
 * Accept must succeed before data flows, and Close belongs before destruction when the peer should
 * get an orderly end.
 */
#include "server/backend/TlsStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace bt::server {
namespace {

/// poll for `events` on `socket` until `deadline`; true when one came.
bool AwaitSocket(int socket, short events, TlsStream::Clock::time_point deadline) {
  for (;;) {
    // Worked out anew on each pass, so a poll interrupted by a signal does not restart the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TlsStream::Clock::now());
    pollfd entry{socket, events, 0};
    // A passed deadline becomes 0, a look without waiting; a negative time-out would make poll
    // wait forever.
    const int ready = poll(&entry, 1, static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, INT_MAX)));
    // Also true on a hang-up or socket error, which poll reports unasked; the next call on the
    // socket then meets it.
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

void AddressOf(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  const int result = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                          : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  // On failure `ip` and `port` keep what the caller put in them.
  if (result != 0) return;
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// OpenSSL takes lengths as int, so a larger size is cut down and the call handles just a part.
int Clamped(size_t size) { return static_cast<int>(std::min<size_t>(size, INT_MAX)); }

}  // namespace

TlsStream::TlsStream(SSL_CTX& context, int socket, std::chrono::milliseconds writeTime)
    : socket_(socket), ssl_(SSL_new(&context)), writeTime_(writeTime) {
  // Without O_NONBLOCK an OpenSSL call could block past its deadline.
  fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
  // Headers and body go out in separate writes; without this each answer waits for a delayed ACK.
  const int yes = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  if (ssl_) SSL_set_fd(ssl_, socket_);
}

TlsStream::~TlsStream() {
  // SSL_set_fd leaves the socket open when the SSL object goes, so it is closed separately below.
  if (ssl_) SSL_free(ssl_);
  ::shutdown(socket_, SHUT_RDWR);
  ::close(socket_);
}

bool TlsStream::AwaitRetry(int result, Clock::time_point deadline) const {
  switch (SSL_get_error(ssl_, result)) {
    // The direction comes from OpenSSL, not from the calling method: a TLS read may need to write
    // first, and the reverse.
    case SSL_ERROR_WANT_READ: return AwaitSocket(socket_, POLLIN, deadline);
    case SSL_ERROR_WANT_WRITE: return AwaitSocket(socket_, POLLOUT, deadline);
    default: return false;
  }
}

bool TlsStream::Accept(Clock::time_point deadline) {
  if (!ssl_) return false;
  for (;;) {
    const int result = SSL_accept(ssl_);
    if (result == 1) return true;
    if (!AwaitRetry(result, deadline)) return false;
  }
}

bool TlsStream::AwaitRequest(std::chrono::milliseconds limit) const {
  // poll cannot see bytes OpenSSL has already taken off the socket, so those are checked first.
  return SSL_has_pending(ssl_) || AwaitSocket(socket_, POLLIN, Clock::now() + limit);
}

void TlsStream::Close(bool graceful, std::chrono::milliseconds limit) {
  if (!graceful) return;
  // A deadline of now makes this a look, not a wait.
  const bool unread = SSL_has_pending(ssl_) || AwaitSocket(socket_, POLLIN, Clock::now());
  SSL_shutdown(ssl_);
  ::shutdown(socket_, SHUT_WR);
  if (!unread) return;
  const auto deadline = Clock::now() + limit;
  char dropped[4096];
  // Reads the raw socket, since the bytes are thrown away undecrypted. The deadline is fixed, so a
  // trickling peer cannot prolong it.
  while (AwaitSocket(socket_, POLLIN, deadline) && ::read(socket_, dropped, sizeof dropped) > 0) {
  }
}

bool TlsStream::is_readable() const { return SSL_has_pending(ssl_) || AwaitSocket(socket_, POLLIN, readDeadline_); }

bool TlsStream::is_writable() const { return AwaitSocket(socket_, POLLOUT, Clock::now() + writeTime_); }

ssize_t TlsStream::read(char* ptr, size_t size) {
  for (;;) {
    const int result = SSL_read(ssl_, ptr, Clamped(size));
    if (result > 0) return result;
    // The peer's TLS goodbye is a normal end of the stream, so readFailed_ stays as it was.
    if (SSL_get_error(ssl_, result) == SSL_ERROR_ZERO_RETURN) return 0;
    if (!AwaitRetry(result, readDeadline_)) {
      readFailed_ = true;
      return -1;
    }
  }
}

ssize_t TlsStream::write(const char* ptr, size_t size) {
  // OpenSSL leaves SSL_write of zero bytes undefined.
  if (size == 0) return 0;
  const auto deadline = Clock::now() + writeTime_;
  for (;;) {
    // A retry must repeat the same buffer and length, which holds because neither changes in the
    // loop.
    const int result = SSL_write(ssl_, ptr, Clamped(size));
    if (result > 0) return result;
    if (!AwaitRetry(result, deadline)) return -1;
  }
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const { AddressOf(socket_, true, ip, port); }

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const { AddressOf(socket_, false, ip, port); }

}  // namespace bt::server
