/*
 * Holds the process's one set of services and builds it on first use or on request. Configuring
 * drops the old set and builds a new one, so references obtained earlier from the accessors dangle
 * and must be fetched again. The test scope swaps in a set on a temporary folder and later
 * rebuilds the earlier configuration.
 */
#include "engine/services/Services.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Members initialise in declaration order, so folder must stay above the two stores, which take
// their paths from it.
struct ServiceSet {
  ServicesConfig config;
  std::filesystem::path folder;
  RandomGenerator random;
  SettingsStore settings;
  CredentialStore credentials;

  ServiceSet(ServicesConfig c, std::filesystem::path f, std::uint64_t seed)
      : config(std::move(c)),
        folder(std::move(f)),
        random(seed),
        settings(folder / "settings.json"),
        credentials(folder) {}
};

std::unique_ptr<ServiceSet>& Current() {
  static std::unique_ptr<ServiceSet> current;
  return current;
}

ServiceSet& EnsureConfigured() {
  if (!Current()) ConfigureServices({});
  return *Current();
}

std::uint64_t SystemSeed() {
  std::random_device device;
  // Each draw gives 32 bits; two fill the 64-bit seed.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "bridgetrades";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "bridgetrades";
}

// config is read again after the old set is destroyed, so it must not refer into that set; the
// callers here pass their own copies.
void ConfigureServices(const ServicesConfig& config) {
  std::filesystem::path folder = config.dataFolder.empty() ? DefaultDataFolder() : config.dataFolder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log::Error("Cannot create the data folder \"" + folder.string() + "\": " + ec.message());
  Current().reset();  // the old stores let go of their files before the new ones read them
  const std::uint64_t seed = config.seed ? *config.seed : SystemSeed();
  if (!config.seed) Log::Info("Random seed " + std::to_string(seed) + " (give it again to repeat this run)");
  Current() = std::make_unique<ServiceSet>(config, std::move(folder), seed);
}

const std::filesystem::path& DataFolder() { return EnsureConfigured().folder; }
SettingsStore& Settings() { return EnsureConfigured().settings; }
CredentialStore& Credentials() { return EnsureConfigured().credentials; }
RandomGenerator& Random() { return EnsureConfigured().random; }

ScopedTestServices::ScopedTestServices(std::uint64_t seed) : seed_(seed) {
  // Left empty when nothing was configured, and then the destructor restores nothing.
  if (Current()) previous_ = Current()->config;
  std::string pattern = (std::filesystem::temp_directory_path() / "bt-services-XXXXXX").string();
  // mkdtemp fills in the X characters in place, hence the writable string.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  folder_ = pattern;
  Relaunch();
}

ScopedTestServices::~ScopedTestServices() {
  // First, because a settings store with unsaved changes writes on destruction and would create
  // the folder again after its removal.
  Current().reset();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
  if (previous_) ConfigureServices(*previous_);
}

void ScopedTestServices::Relaunch() { ConfigureServices({.dataFolder = folder_, .seed = seed_}); }

}  // namespace engine
