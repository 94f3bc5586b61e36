#pragma once
// The local account backend as a program embeds it: started on a free loopback port, with no
// view of the server's tables, HTTP library or TLS code.
//
//   bt::server::EmbeddedServer server({.database = dir / "accounts.db", .apiKey = key, .geocodeKey = other});
//   client.pin(server.certificateFile());  client.use(server.address());
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace bt::server {

class BackendServer;

/// Where the embedded backend keeps its files and the keys it asks of its callers.
struct EmbeddedServerOptions {
  std::filesystem::path database;
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  /// Required "x-api-key" of every account call.
  std::string apiKey;
  /// Required "key" of geocoding queries; must differ from `apiKey`, since it travels in addresses.
  std::string geocodeKey;
};

/// A running local backend, stopped when destroyed.
class EmbeddedServer {
 public:
  /// Opens the database and the TLS identity and starts serving on 127.0.0.1; throws with a
  /// clear message when that fails or the two keys are the same.
  explicit EmbeddedServer(const EmbeddedServerOptions& options);
  /// The same on a thread of its own, so that a program's start goes on meanwhile: the port is
  /// taken at once (its address is final), and `ready()` is set once the backend serves or holds
  /// what stopped it, which `onFailure` (when given) is told on that thread. Throws at once when the
  /// keys are the same, the certificate file is not named or no port is free.
  [[nodiscard]] static std::unique_ptr<EmbeddedServer> StartInBackground(
      const EmbeddedServerOptions& options, std::function<void(const std::string& why)> onFailure = {});
  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  /// "https://127.0.0.1:PORT".
  [[nodiscard]] std::string address() const;
  /// The self-signed certificate a client pins.
  [[nodiscard]] std::filesystem::path certificateFile() const;
  /// Set once the backend serves; `get()` throws what stopped it.
  [[nodiscard]] std::shared_future<void> ready() const { return ready_; }
  /// Creates a player account; returns its player id. Throws when the address is taken, or what
  /// stopped the backend starting.
  std::string AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                        const std::string& lastName, const std::string& zipCode);

 private:
  EmbeddedServer() = default;
  void Open(const EmbeddedServerOptions& options, int port);

  std::unique_ptr<BackendServer> server_;
  std::string address_;
  std::filesystem::path certificateFile_;
  std::shared_future<void> ready_;
  std::thread starting_;
};

}  // namespace bt::server
