#include "src/net/GenerateUUID.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace Quorvell::Net {
namespace {

// From the system's random source, not the run's seeded generator: an install identifier must
// differ between installs that share a seed, and drawing it must not shift the game's draws on a
// first start (the seeded scripts and bot runs would play other minigames).
std::uint64_t SystemRandom64() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::string NewGuid() {
  std::uint64_t high = SystemRandom64(), low = SystemRandom64();
  high = (high & ~0xF000ull) | 0x4000ull;                   // version 4
  low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);         // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace

void GenerateUUID::Init() {
  engine::SettingsStore& settings = engine::Settings();
  if (settings.HasKey("firstInstall")) {
    engine::Log::Info("No UUID generated as not firstInstall");
    return;
  }
  settings.SetInt("firstInstall", 1);
  uuid = NewGuid();
  settings.SetString("uuid", uuid);
  settings.Save();
  engine::Log::Info(uuid);
}

std::string GenerateUUID::GetUUID() { return engine::Settings().GetString("uuid", ""); }

}  // namespace Quorvell::Net
