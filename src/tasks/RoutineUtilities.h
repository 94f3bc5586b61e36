#pragma once
// Waits that routines share.
#include "engine/core/Routine.h"

namespace RoutineUtilities {

/// Sums real frame times until they reach `time`, so it runs while the game is paused; a `time`
/// of 0 or less ends at once.
[[nodiscard]] engine::Routine WaitForRealSeconds(float time);

}  // namespace RoutineUtilities
