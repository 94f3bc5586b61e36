#pragma once
// The "--location LAT,LNG" option of the bridgetrades command.
#include "app/AppModes.h"

namespace app {

/// Adds "--location"; its setup step fixes the device position for every launch.
[[nodiscard]] AppMode LocationOption();

}  // namespace app
