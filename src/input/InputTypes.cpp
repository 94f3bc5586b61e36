/*
 * Hands the touch, collision and scroll component types to the reflection registry, one
 * engine::Register call for each.
 */
#include "src/input/InputTypes.h"

#include "engine/core/Reflection.h"
#include "src/input/ForwardCollision.h"
#include "src/input/ForwardTouch.h"
#include "src/input/Scroll.h"
#include "src/input/TouchTracker.h"

void RegisterInputTypes() {
  engine::Register<TouchTracker>();
  engine::Register<ForwardTouch>();
  engine::Register<ForwardCollision>();
  engine::Register<Scroll>();
}
