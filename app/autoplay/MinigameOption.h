#pragma once
// The "--minigame NAME" option of the bridgetrades command.
#include "app/AppModes.h"

namespace app {

/// Adds "--minigame"; its scene step restricts the run to that template.
[[nodiscard]] AppMode MinigameOption();

}  // namespace app
