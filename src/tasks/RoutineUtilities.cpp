/*
 * Implements the wait by counting the starting frame's time before it first yields.
 */
#include "src/tasks/RoutineUtilities.h"

#include "engine/core/World.h"

namespace RoutineUtilities {

engine::Routine WaitForRealSeconds(float time) {
  for (float timer = 0; timer < time;) {
    timer += engine::Time().unscaledDeltaTime;
    co_await engine::NextFrame();
  }
}

}  // namespace RoutineUtilities
