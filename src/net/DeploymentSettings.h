#pragma once
// The deployment settings of the account layer, read from the JSON file given with --config.
//
//   {
//     "backendAddress": "https://accounts.example.com",
//     "apiKey": "<40 letters and digits>",
//     "profileSite": "https://profile.example.com",
//     "gamesPage": "https://example.com/games",
//     "homePage": "https://example.com",
//     "geocodeAddress": "https://maps.googleapis.com",
//     "geocodeKey": "<the geocoding service's key>",
//     "caFile": "/etc/ssl/certs/ca-certificates.crt",      (optional)
//     "pinnedCertificate": "/path/backend-cert.pem",      (optional)
//     "maxBodyBytes": 4194304,                            (optional, 1024 to 2^30)
//     "requestTimeOut": 30,                               (optional, seconds, 0.5 to 600)
//     "gameId": "bridgetrades"                            (optional, the default)
//   }
//
// Without "backendAddress" the game runs the account backend itself (EmbeddedBackend); "apiKey",
// "geocodeAddress" and "geocodeKey" are then optional too. Any other member is refused.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace Quorvell::Net {

/// The profile site's page for a player, followed in its address by the access token.
inline constexpr const char* kProfilePagePath = "/profile/";

/// Addresses, keys and trust settings of one deployment.
struct DeploymentSettings {
  std::string backendAddress;
  std::string apiKey;
  std::string profileSite;
  std::string gamesPage;
  std::string homePage;
  std::string geocodeAddress;
  std::string geocodeKey;
  std::string caFile;
  std::string pinnedCertificate;
  std::size_t maxBodyBytes = 4u * 1024u * 1024u;
  float requestTimeOut = 30;
  /// The game's id at the backend, which knows it as "quorvellgames." followed by it.
  std::string gameId = "bridgetrades";

  /// The settings in force (set by Apply); nothing before.
  [[nodiscard]] static const std::optional<DeploymentSettings>& Current();

  /// Reads the settings from JSON text; the error names the setting (and `origin`, the file it
  /// came from).
  [[nodiscard]] static engine::Result<DeploymentSettings> Parse(const std::string& text, const std::string& origin);
  /// Reads the settings file.
  [[nodiscard]] static engine::Result<DeploymentSettings> Load(const std::filesystem::path& file);
  /// The file named by "--config FILE" (or "--config=FILE") among the arguments, if any.
  [[nodiscard]] static std::optional<std::filesystem::path> ConfigArgument(int argc, const char* const* argv);

  /// Hands the settings to the request queue, the backend client and the HTTP client, and makes
  /// them Current().
  void Apply() const;
};

}  // namespace Quorvell::Net
