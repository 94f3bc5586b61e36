// The browser build has no position service yet: the game plays on with location switched off.
#include "engine/location/DeviceLocation.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<LocationProvider> DeviceLocationProvider() {
  Log::Warning("No device location: this browser build does not ask the page for a position");
  return nullptr;
}

}  // namespace engine
