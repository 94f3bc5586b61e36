#pragma once
// The local account backend as a program embeds it: started on a free loopback port, with no
// view of the server's tables, HTTP library or TLS code.
//
//   bt::server::EmbeddedServer server({.database = dir / "accounts.db", .apiKey = key, .geocodeKey = other});
//   client.pin(server.certificateFile());  client.use(server.address());
#include <filesystem>
#include <memory>
#include <string>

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
  ~EmbeddedServer();
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;

  /// "https://127.0.0.1:PORT".
  [[nodiscard]] std::string address() const;
  /// The self-signed certificate a client pins.
  [[nodiscard]] std::filesystem::path certificateFile() const;
  /// Creates a player account; returns its player id. Throws when the address is taken.
  std::string AddPlayer(const std::string& email, const std::string& password, const std::string& firstName,
                        const std::string& lastName, const std::string& zipCode);

 private:
  std::unique_ptr<BackendServer> server_;
};

}  // namespace bt::server
