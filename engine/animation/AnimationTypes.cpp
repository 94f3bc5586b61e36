/*
 * Enters the animation library's clip, controller, animator, spline and mesh modifier types in the
 * reflection registry, one call per type. A type added to the library needs its own line here,
 * with its header included above, to be registered with the others.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/core/Reflection.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BendModifier.h"
#include "engine/animation/MeshModifier.h"
#include "engine/animation/SplineShapeAnimation.h"

namespace engine {

void RegisterAnimationTypes() {
  engine::Register<AnimationTrack>();
  engine::Register<AnimationClip>();
  engine::Register<AnimatorParameter>();
  engine::Register<AnimatorCondition>();
  engine::Register<AnimatorTransition>();
  engine::Register<AnimatorState>();
  engine::Register<AnimatorLayer>();
  engine::Register<AnimatorController>();
  engine::Register<Animator>();
  engine::Register<SplineShapeKey>();
  engine::Register<SplineShapeAnimation>();
  engine::Register<MeshModifier>();
  engine::Register<BendModifier>();
}

}  // namespace engine
