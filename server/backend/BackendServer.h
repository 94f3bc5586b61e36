#pragma once
// The local account backend: the "/venners/" calls, pictures and reverse geocoding over HTTPS.
//
//   bt::server::BackendServer server({.database = dir / "accounts.db", .apiKey = key});
//   server.Start();                    // serves on a free loopback port in the background
//   engine::HttpConfig().pinnedCertificateFile = server.certificateFile().string();
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/backend/AccountService.h"
#include "server/backend/AccountStore.h"
#include "server/backend/Fault.h"
#include "server/backend/TransportLimits.h"

namespace httplib {
class SSLServer;
struct Request;
struct Response;
}  // namespace httplib

namespace bt::server {

/// How the backend runs.
struct BackendOptions {
  std::string host = "127.0.0.1";
  /// 0 picks a free port.
  int port = 0;
  /// A SQLite file ("sqlite:PATH" or a plain path) or a "postgresql://..." URL (see OpenStore).
  std::string database;
  /// The address players reach the backend at ("https://play.example.com" behind a reverse
  /// proxy), which starts the links of pictures and pages; "" uses the address it listens on.
  std::string publicAddress;
  /// Required value of the "x-api-key" header of every "/venners/" call.
  std::string apiKey;
  /// Required "key" of geocoding queries; "" means the same as apiKey.
  std::string geocodeKey;
  /// PEM files of the TLS identity; made self-signed on first start when missing. "" puts them
  /// beside a SQLite database; a PostgreSQL one needs them named.
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  /// True when every client reads `certificateFile` itself rather than a copy (the game's embedded
  /// backend): one that an older version made as an authority is then issued again over its key.
  /// A copy of the old file elsewhere would stop matching, so a standalone backend keeps it.
  bool renewAuthorityCertificate = false;
  std::vector<Fault> faults;
  /// The browser build of the game, served at "/play/" with its deployment settings; "" serves none.
  std::filesystem::path gameFolder;
  TokenLifetimes lifetimes;
  /// Larger request bodies are refused with status 413 and the call's "missing arguments" code.
  std::size_t maxBodyBytes = 64 * 1024;
  /// Deadlines of requests, keep-alive and answers.
  TransportLimits transport;
  /// Workers for connections; beyond them `reservedWorkers` more answer sign-ins only, and busy
  /// (503) to the rest.
  std::size_t workers = 128;
  std::size_t reservedWorkers = 16;
  /// Seconds since the epoch; tests move it to expire tokens.
  std::function<std::int64_t()> clock;
};

/// The backend's HTTPS server over its store; serves on worker threads.
class BackendServer {
 public:
  /// Opens the database and the TLS identity; throws with a clear message when either fails.
  explicit BackendServer(BackendOptions options);
  ~BackendServer();

  /// Binds and serves in a background thread; returns once the port is open.
  void Start();
  /// Binds, calls `onListening` (when given), and serves on this thread until Stop is called
  /// from elsewhere.
  void Run(const std::function<void()>& onListening = {});
  /// Stops serving and waits for the worker threads; safe to call more than once.
  void Stop();

  [[nodiscard]] int port() const { return port_; }
  /// "https://HOST:PORT", the prefix of every URL it serves.
  [[nodiscard]] std::string address() const;
  [[nodiscard]] const std::filesystem::path& certificateFile() const { return options_.certificateFile; }
  [[nodiscard]] AccountStore& store() { return *store_; }

  /// Replaces the fault of `fault.path` (tests switch faults while running).
  void SetFault(const Fault& fault);
  /// Removes every fault.
  void ClearFaults();

 private:
  void Bind();
  void Route();
  bool ApiKeyAccepted(const httplib::Request& request) const;
  /// Applies a fault for the request's path; true when the request is answered (or dropped) by it.
  bool InjectFault(const httplib::Request& request, httplib::Response& response);

  BackendOptions options_;
  std::unique_ptr<AccountStore> store_;
  std::unique_ptr<AccountService> service_;
  std::unique_ptr<httplib::SSLServer> http_;
  std::thread thread_;
  std::atomic<bool> listenEnded_ = false;
  int port_ = 0;
  /// The socket the library listens on (it is given to the socket options hook).
  int listenSocket_ = -1;
  mutable std::mutex faultMutex_;
  std::vector<Fault> faults_;
  std::condition_variable stopSignal_;
  bool stopping_ = false;
};

}  // namespace bt::server
