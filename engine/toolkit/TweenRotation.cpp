/*
 * Blends local rotation: halfway from 0 to 270 degrees about one axis is 135, or -45 with
 * quaternionLerp.
 */
#include "engine/toolkit/TweenRotation.h"

#include "engine/toolkit/TweenMath.h"

namespace engine {

void TweenRotation::OnUpdate(float factor, bool) {
  cachedTransform().localRotation = quaternionLerp
                                  ? Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor)
                                  : Quaternion::Euler(Mix(from, to, factor));
}

}  // namespace engine
