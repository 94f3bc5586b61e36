/*
 * Chooses GeoClue 2 when its service runs; otherwise logs how to set a position and returns null,
 * which the caller must handle.
 */
#include "engine/location/DeviceLocation.h"

#include "engine/core/Log.h"
#include "engine/location/GeoClueLocation.h"

namespace engine {

std::unique_ptr<LocationProvider> DeviceLocationProvider() {
  if (GeoClueLocation::ServiceRuns()) return std::make_unique<GeoClueLocation>();
  Log::Warning("No device location: GeoClue 2 does not run on the system bus; give a position with "
               "--location LAT,LNG or the \"location\" setting");
  return nullptr;
}

}  // namespace engine
