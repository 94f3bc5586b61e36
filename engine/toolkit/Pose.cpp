/*
 * Sets a transform to a mix of two poses; position always moves, whatever parts says.
 */
#include "engine/toolkit/Pose.h"

#include "engine/toolkit/TweenMath.h"

namespace engine {

void BlendPose(Transform& target, const Pose& from, const Pose& to, float factor, PoseParts parts) {
  target.SetPosition(Mix(from.position, to.position, factor));
  if (parts.scale) target.localScale = Mix(from.localScale, to.localScale, factor);
  // At a factor of 1.2 position lands a fifth past the end pose, while rotation stops on it.
  if (parts.rotation) target.SetRotation(Quaternion::Slerp(from.rotation, to.rotation, Clamp01(factor)));
}

}  // namespace engine
