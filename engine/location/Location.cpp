/*
 * Holds the process's single location provider and chooses it lazily when none is stored. A flag
 * beside it records that the choice found no source, so HasSource makes the choice first and then
 * reads the flag.
 */
#include "engine/location/Location.h"

#include "engine/core/Log.h"
#include "engine/location/GeoClueLocation.h"

namespace engine {
namespace {

std::unique_ptr<LocationProvider>& Current() {
  static std::unique_ptr<LocationProvider> provider;
  return provider;
}

bool& NoSource() {
  static bool none = false;
  return none;
}

}  // namespace

LocationProvider& Location::Provider() {
  if (!Current()) {
    if (GeoClueLocation::ServiceRuns()) {
      Current() = std::make_unique<GeoClueLocation>();
    } else {
      Log::Warning("No device location: GeoClue 2 does not run on the system bus; give a position with "
                   "--location LAT,LNG or the \"location\" setting");
      Current() = std::make_unique<SwitchedOffLocation>();
      NoSource() = true;
    }
  }
  return *Current();
}

// Null empties the slot, so the next Provider() call chooses again.
void Location::SetProvider(std::unique_ptr<LocationProvider> provider) {
  Current() = std::move(provider);
  NoSource() = false;
}

bool Location::HasSource() {
  (void)Provider();
  return !NoSource();
}

}  // namespace engine
