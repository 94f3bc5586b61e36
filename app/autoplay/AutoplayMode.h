#pragma once
// The "--autoplay" mode of the bridgetrades command.
#include "app/AppModes.h"

namespace app {

/// The bot's mode: whole runs played and reported instead of the play loop.
[[nodiscard]] AppMode AutoplayMode();

}  // namespace app
