/*
 * Blends the scale unclamped, so an overshooting curve overshoots the size.
 */
#include "engine/toolkit/TweenScale.h"

#include "engine/toolkit/TweenMath.h"

namespace engine {

void TweenScale::OnUpdate(float factor, bool) { SetValue(Mix(from, to, factor)); }

}  // namespace engine
