#pragma once
// The device's own position service: GeoClue 2 on the desktop, the page's geolocation in the
// browser (its web/ folder).
#include <memory>

#include "engine/location/Location.h"

namespace engine {

/// The device's provider, or null, with a log line saying why, when the device has none.
[[nodiscard]] std::unique_ptr<LocationProvider> DeviceLocationProvider();

}  // namespace engine
