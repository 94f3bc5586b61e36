#pragma once
// One accepted TLS connection as the HTTP library's stream, with a deadline on reading: a peer
// must send a whole request by then however it spreads its bytes, instead of resetting a time-out
// with every byte it trickles.
#include <httplib.h>

#include <chrono>

namespace bt::server {

class TlsStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  /// Takes over `socket` (made non-blocking; closed when this goes). Every write gets `writeTime`.
  TlsStream(SSL_CTX& context, int socket, std::chrono::milliseconds writeTime);
  ~TlsStream() override;
  TlsStream(const TlsStream&) = delete;
  TlsStream& operator=(const TlsStream&) = delete;

  /// The TLS handshake, by `deadline`; false when it fails or is late.
  [[nodiscard]] bool Accept(Clock::time_point deadline);
  /// Reads give up at `deadline`.
  void SetReadDeadline(Clock::time_point deadline) { readDeadline_ = deadline; }
  /// Waits up to `limit` for the next request to begin; true when bytes of it are there, already
  /// decrypted ones included (a second request sent right behind the first).
  [[nodiscard]] bool AwaitRequest(std::chrono::milliseconds limit) const;
  /// When `graceful`, says goodbye in TLS; if the peer sent more than was read, reads and drops
  /// what it still sends (up to `limit`), so that closing does not reset the connection before the
  /// peer has read the answer.
  void Close(bool graceful, std::chrono::milliseconds limit);

  [[nodiscard]] SSL* ssl() const { return ssl_; }
  /// True once a read failed or missed its deadline: what was read of the request is not all of it.
  [[nodiscard]] bool readFailed() const { return readFailed_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  /// Waits for what the failed TLS call `result` asked for, until `deadline`; false when it was
  /// an error or the deadline passed.
  [[nodiscard]] bool AwaitRetry(int result, Clock::time_point deadline) const;

  int socket_;
  SSL* ssl_;
  std::chrono::milliseconds writeTime_;
  Clock::time_point readDeadline_ = Clock::now();
  bool readFailed_ = false;
};

}  // namespace bt::server
