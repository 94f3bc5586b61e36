/*
 * Holds the process's one provider, made on first use, and a flag set when only the switched-off
 * fallback was available.
 */
#include "engine/location/Location.h"

#include "engine/location/DeviceLocation.h"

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
    Current() = DeviceLocationProvider();
    if (!Current()) {
      Current() = std::make_unique<SwitchedOffLocation>();
      NoSource() = true;
    }
  }
  return *Current();
}

// Destroys the previous provider, ending references to it; after a null, the next Provider() call
// chooses afresh.
void Location::SetProvider(std::unique_ptr<LocationProvider> provider) {
  Current() = std::move(provider);
  NoSource() = false;
}

bool Location::HasSource() {
  (void)Provider();
  // Valid only after Provider() has run, since that sets the flag.
  return !NoSource();
}

}  // namespace engine
