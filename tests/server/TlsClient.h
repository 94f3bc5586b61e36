#pragma once
// A TLS connection to a loopback port made with OpenSSL directly, for what the engine's HTTP
// client does not do: choose protocol versions and suites, trickle bytes, pipeline requests.
// Every step waits with a deadline.
#include <fcntl.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tests/server/LoopbackSocket.h"

namespace bt::testing {

/// What the client offers; the defaults are OpenSSL's.
struct TlsOffer {
  int maxVersion = 0;
  /// TLS 1.2 suites ("" for OpenSSL's list).
  std::string tls12Suites;
  /// Key exchange groups, the first one's key share sent ("" for the machine's list).
  std::string groups;
};

class TlsClient {
 public:
  using Clock = std::chrono::steady_clock;

  /// Connects and shakes hands, giving up after `limit`; `connected()` tells whether it worked.
  explicit TlsClient(int port, const TlsOffer& offer = {}, std::chrono::milliseconds limit = std::chrono::seconds(10))
      : context_(SSL_CTX_new(TLS_client_method())) {
    // The peer's identity is not what these tests check.
    SSL_CTX_set_verify(context_, SSL_VERIFY_NONE, nullptr);
    if (offer.maxVersion != 0) SSL_CTX_set_max_proto_version(context_, offer.maxVersion);
    if (!offer.tls12Suites.empty()) SSL_CTX_set_cipher_list(context_, offer.tls12Suites.c_str());
    if (!offer.groups.empty()) SSL_CTX_set1_groups_list(context_, offer.groups.c_str());
    socket_ = ConnectToLoopback(port);
    if (socket_ < 0) return;
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
    ssl_ = SSL_new(context_);
    SSL_set_fd(ssl_, socket_);
    connected_ = Retry([this] { return SSL_connect(ssl_); }, Clock::now() + limit).value_or(0) > 0;
  }
  ~TlsClient() {
    if (ssl_) SSL_free(ssl_);
    if (socket_ >= 0) close(socket_);
    SSL_CTX_free(context_);
  }
  TlsClient(const TlsClient&) = delete;
  TlsClient& operator=(const TlsClient&) = delete;

  [[nodiscard]] bool connected() const { return connected_; }
  [[nodiscard]] std::string cipher() const { return ssl_ ? SSL_get_cipher_name(ssl_) : ""; }
  /// The NID of the key exchange group agreed on, 0 before a handshake.
  [[nodiscard]] int group() const { return connected_ ? SSL_get_negotiated_group(ssl_) : 0; }

  /// Sends `bytes` in one TLS record; false when the connection is gone.
  bool Write(std::string_view bytes) {
    return connected_ && Retry([&] { return SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())); },
                               Clock::now() + std::chrono::seconds(10))
                             .value_or(0) > 0;
  }

  /// Reads until `enough` holds for what came, the server closes, or `limit` passes.
  std::string ReadUntil(const std::function<bool(const std::string&)>& enough, std::chrono::milliseconds limit) {
    std::string text;
    const auto deadline = Clock::now() + limit;
    char buffer[4096];
    while (connected_ && !enough(text)) {
      const std::optional<int> read = Retry([&] { return SSL_read(ssl_, buffer, sizeof buffer); }, deadline);
      if (!read) break;
      if (*read <= 0) {
        closed_ = true;
        break;
      }
      text.append(buffer, static_cast<std::size_t>(*read));
    }
    return text;
  }
  /// True when the last ReadUntil ended because the server closed the connection.
  [[nodiscard]] bool closedByServer() const { return closed_; }

 private:
  /// Runs the TLS call `step` until it gets somewhere; nothing when `deadline` passes first.
  std::optional<int> Retry(const std::function<int()>& step, Clock::time_point deadline) {
    for (;;) {
      const int result = step();
      if (result > 0) return result;
      const int error = SSL_get_error(ssl_, result);
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return result;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd entry{socket_, static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
      if (left <= 0) return std::nullopt;
      const int ready = poll(&entry, 1, static_cast<int>(left));
      if (ready < 0) return -1;
    }
  }

  SSL_CTX* context_;
  int socket_ = -1;
  SSL* ssl_ = nullptr;
  bool connected_ = false;
  bool closed_ = false;
};

}  // namespace bt::testing
