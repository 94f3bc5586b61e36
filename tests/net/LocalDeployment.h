#pragma once
// Deployment settings that point every address of the account layer at a test backend, as the
// game's own embedded backend does.
#include "src/net/DeploymentSettings.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {

/// Applies settings for `backend`: its calls, profile site, home and games pages, geocoder and
/// certificate.
inline void ApplyLocalDeployment(TestBackend& backend) {
  Quorvell::Net::DeploymentSettings settings;
  settings.backendAddress = settings.profileSite = settings.geocodeAddress = backend.address();
  settings.homePage = backend.address() + "/";
  settings.gamesPage = backend.address() + "/games";
  settings.apiKey = settings.geocodeKey = kTestApiKey;
  settings.pinnedCertificate = backend.server().certificateFile().string();
  settings.Apply();
}

}  // namespace bt::testing
