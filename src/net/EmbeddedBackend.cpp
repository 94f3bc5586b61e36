#include "src/net/EmbeddedBackend.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/http/HttpSettings.h"
#include "engine/services/Services.h"

namespace Quorvell::Net {
namespace {

/// A fresh 40-character key; client and server live in one process, so it never needs storing.
std::string FreshKey() {
  static constexpr std::string_view kCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string key;
  std::random_device random;
  for (int i = 0; i < 40; ++i) key += kCharacters[random() % kCharacters.size()];
  return key;
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(DeploymentSettings& settings, std::function<void(const std::string& why)> onFailure) {
  if (!settings.backendAddress.empty()) return;
  const std::filesystem::path folder = engine::DataFolder() / "backend";
  bt::server::EmbeddedServerOptions options;
  options.database = folder / "accounts.db";
  options.certificateFile = folder / "backend-cert.pem";
  options.keyFile = folder / "backend-key.pem";
  options.apiKey = settings.apiKey.empty() ? FreshKey() : settings.apiKey;
  // The geocoding key travels in query strings, so it is never the API key.
  options.geocodeKey = settings.geocodeKey.empty() ? FreshKey() : settings.geocodeKey;
  // Its database and certificate take about as long as loading the first scene, which they overlap.
  server_ = bt::server::EmbeddedServer::StartInBackground(options, std::move(onFailure));
  engine::HttpConfig().peerReady = server_->ready();
  settings.backendAddress = server_->address();
  settings.apiKey = options.apiKey;
  if (settings.geocodeAddress.empty()) settings.geocodeAddress = server_->address();
  settings.geocodeKey = options.geocodeKey;
  // The backend serves the profile site, its home and its games pages too.
  if (settings.profileSite.empty()) settings.profileSite = server_->address();
  if (settings.homePage.empty()) settings.homePage = server_->address() + "/";
  if (settings.gamesPage.empty()) settings.gamesPage = server_->address() + "/games";
  settings.pinnedCertificate = server_->certificateFile().string();
  engine::Log::Info("Account backend running at " + server_->address());
}

std::unique_ptr<EmbeddedBackend> EmbeddedBackend::StartUnlessConfigured(
    std::function<void(const std::string& why)> onFailure) {
  DeploymentSettings settings = DeploymentSettings::Current().value_or(DeploymentSettings{});
  auto backend = std::make_unique<EmbeddedBackend>(settings, std::move(onFailure));
  if (!backend->running()) return nullptr;
  settings.Apply();
  return backend;
}

}  // namespace Quorvell::Net
