#pragma once
// The account backend run inside the game when the deployment names no backend address.
#include <functional>
#include <memory>
#include <string>

#include "server/EmbeddedServer.h"
#include "src/net/DeploymentSettings.h"

namespace Quorvell::Net {

/// Owns the in-game backend: a free loopback port, its database in the data folder, and a
/// self-signed certificate made on first start that the HTTP client pins.
class EmbeddedBackend {
 public:
  /// Starts the backend, on its own thread, when `settings` has no backend address and fills in
  /// the address, key, geocoding service and pinned certificate it serves with; does nothing
  /// otherwise. HTTP transfers wait until it serves.
  explicit EmbeddedBackend(DeploymentSettings& settings, std::function<void(const std::string& why)> onFailure = {});
  /// The game's start: a backend for the settings in force, which it then applies. Null when they
  /// name a backend; throws when no port is free. What stops it later is told to `onFailure`, on
  /// the backend's thread; transfers then fail as with any unreachable backend.
  [[nodiscard]] static std::unique_ptr<EmbeddedBackend> StartUnlessConfigured(
      std::function<void(const std::string& why)> onFailure = {});

  [[nodiscard]] bool running() const { return server_ != nullptr; }
  [[nodiscard]] bt::server::EmbeddedServer* server() { return server_.get(); }

 private:
  std::unique_ptr<bt::server::EmbeddedServer> server_;
};

}  // namespace Quorvell::Net
