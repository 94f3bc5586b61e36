#include "server/backend/TlsServer.h"

#include <stdexcept>

#include "server/backend/GrowingThreadPool.h"
#include "server/backend/SecurityHeaders.h"
#include "server/backend/TlsStream.h"

namespace bt::server {
namespace {

/// How long a closing connection waits for the peer to take its answer and hang up.
constexpr std::chrono::milliseconds kLinger{1'000};
/// Requests answered on one connection before it closes.
constexpr std::size_t kRequestsPerConnection = 1'000;

}  // namespace

TlsServer::TlsServer(const std::string& certificateFile, const std::string& keyFile, TransportLimits limits)
    : httplib::SSLServer(certificateFile.c_str(), keyFile.c_str()), limits_(limits) {
  if (!is_valid()) {
    throw std::runtime_error("backend: cannot load the TLS identity \"" + certificateFile + "\" / \"" + keyFile + "\"");
  }
  RestrictTls(*ssl_context());
  // Only for the "Keep-Alive" header the library writes; the wait itself is AwaitRequest's.
  set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits_.keepAlive).count());
  // The library's default closes a connection after five requests, so a game run opened a new TLS
  // connection every few calls; the idle limit above is what ends a connection.
  set_keep_alive_max_count(kRequestsPerConnection);
}

bool TlsServer::process_and_close_socket(socket_t socket) {
  const bool reserved = GrowingThreadPool::OnReservedWorker();
  const auto requestTime = reserved ? limits_.busyRequest : limits_.request;
  TlsStream stream(*ssl_context(), socket, limits_.write);
  auto deadline = TlsStream::Clock::now() + requestTime;
  if (!stream.Accept(deadline)) return false;
  bool answered = false;
  const std::size_t requests = reserved ? 1 : keep_alive_max_count_;
  for (std::size_t left = requests; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
    if (left != requests) {
      if (!stream.AwaitRequest(limits_.keepAlive)) break;
      deadline = TlsStream::Clock::now() + requestTime;
    }
    stream.SetReadDeadline(deadline);
    bool peerCloses = false;
    answered = process_request(stream, left == 1, peerCloses, [&](httplib::Request& request) { request.ssl = stream.ssl(); });
    if (!answered || peerCloses || stream.readFailed()) break;
  }
  stream.Close(answered && !stream.readFailed(), kLinger);
  return answered;
}

}  // namespace bt::server
