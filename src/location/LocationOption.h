#pragma once
// The fixed position of "--location LAT,LNG" or of the "location" setting.
#include <string>

namespace Quorvell::Net {

/// Fixes the device position at `given` ("LAT,LNG"), or when that is empty at the settings
/// store's "location"; a bad value is logged with where it came from and leaves the device's
/// location service in use. Nothing given anywhere changes nothing.
void UseFixedLocation(const std::string& given);

}  // namespace Quorvell::Net
