#pragma once
// The process-wide platform services: persistent data folder, settings, credentials, random.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/services/CredentialStore.h"
#include "engine/services/DataFiles.h"
#include "engine/services/RandomGenerator.h"
#include "engine/services/SettingsStore.h"

namespace engine {

/// How the app (or a test) sets the services up.
struct ServicesConfig {
  /// Where settings, credentials and other kept files live; empty means DefaultDataFolder().
  std::filesystem::path dataFolder;
  /// The run's random seed; none means one drawn from the system.
  std::optional<std::uint64_t> seed;
};

/// Replaces the current services (saving the old settings first) with ones built from `config`;
/// the data folder is created when missing.
void ConfigureServices(const ServicesConfig& config);

/// $XDG_DATA_HOME/bridgetrades, or ~/.local/share/bridgetrades when XDG_DATA_HOME is unset.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

// The current services; the first use without ConfigureServices configures the defaults.
[[nodiscard]] const std::filesystem::path& DataFolder();
[[nodiscard]] SettingsStore& Settings();
[[nodiscard]] CredentialStore& Credentials();
[[nodiscard]] RandomGenerator& Random();

/// Points every service at a fresh temporary data folder for its lifetime, then removes the folder
/// and restores the previous services.
class ScopedTestServices {
 public:
  explicit ScopedTestServices(std::uint64_t seed = 1);
  ~ScopedTestServices();
  ScopedTestServices(const ScopedTestServices&) = delete;
  ScopedTestServices& operator=(const ScopedTestServices&) = delete;

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  /// Rebuilds the services on the same folder, as a second launch of the game would.
  void Relaunch();

 private:
  std::filesystem::path folder_;
  std::uint64_t seed_;
  std::optional<ServicesConfig> previous_;
};

}  // namespace engine
