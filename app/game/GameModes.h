#pragma once
// The ways the bridgetrades command runs besides playing.
#include "app/AppModes.h"

namespace app {

/// The game's modes, in the order their options appear in --help.
[[nodiscard]] const AppModeTable& GameModes();

}  // namespace app
