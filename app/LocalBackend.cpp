#include "app/LocalBackend.h"

#include <exception>
#include <iostream>

namespace app {

std::unique_ptr<Quorvell::Net::EmbeddedBackend> StartLocalBackend() {
  Quorvell::Net::DeploymentSettings settings =
      Quorvell::Net::DeploymentSettings::Current().value_or(Quorvell::Net::DeploymentSettings{});
  if (!settings.backendAddress.empty()) return nullptr;
  try {
    auto backend = std::make_unique<Quorvell::Net::EmbeddedBackend>(settings);
    settings.Apply();
    return backend;
  } catch (const std::exception& e) {
    // The game plays on without accounts; sign-ins then fail with the overlay's own messages.
    std::cerr << "bridgetrades: the local account backend did not start: " << e.what() << "\n";
    return nullptr;
  }
}

}  // namespace app
