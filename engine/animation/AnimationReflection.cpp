// Scene-file names of the animation components and records, in one file so that bases and the
// records inside other records register first.
#include "engine/animation/Animator.h"
#include "engine/animation/BendModifier.h"
#include "engine/animation/SplineShapeAnimation.h"

namespace engine {

// The strings are the names scene files use: a changed string no longer matches files already
// written, whereas renaming only the C++ member leaves them readable. This record stays above
// AnimationClip, which has the tracks.
ENGINE_RECORD(AnimationTrack) {
  type.Field("path", &AnimationTrack::path);
  type.Field("property", &AnimationTrack::property);
  type.Field("keys", &AnimationTrack::keys);
}

ENGINE_RECORD(AnimationClip) {
  type.Field("length", &AnimationClip::length);
  type.Field("loop", &AnimationClip::loop);
  type.Field("tracks", &AnimationClip::tracks);
}

ENGINE_RECORD(AnimatorParameter) {
  type.Field("name", &AnimatorParameter::name);
  type.Field("type", &AnimatorParameter::type);
  type.Field("defaultValue", &AnimatorParameter::defaultValue);
}

// Starts the chain of controller records: transitions have conditions, states have transitions,
// layers have states and the controller has layers. Keep each block below the ones it builds on.
ENGINE_RECORD(AnimatorCondition) {
  type.Field("parameter", &AnimatorCondition::parameter);
  type.Field("mode", &AnimatorCondition::mode);
  type.Field("threshold", &AnimatorCondition::threshold);
}

ENGINE_RECORD(AnimatorTransition) {
  type.Field("to", &AnimatorTransition::to);
  type.Field("conditions", &AnimatorTransition::conditions);
  type.Field("hasExitTime", &AnimatorTransition::hasExitTime);
  type.Field("exitTime", &AnimatorTransition::exitTime);
  type.Field("duration", &AnimatorTransition::duration);
}

ENGINE_RECORD(AnimatorState) {
  type.Field("name", &AnimatorState::name);
  type.Field("speed", &AnimatorState::speed);
  type.Field("clip", &AnimatorState::clip);
  type.Field("transitions", &AnimatorState::transitions);
  type.Field("behaviours", &AnimatorState::behaviours);
}

// Depends on AnimatorTransition directly as well as through AnimatorState, because
// anyStateTransitions belongs to the layer.
ENGINE_RECORD(AnimatorLayer) {
  type.Field("name", &AnimatorLayer::name);
  type.Field("defaultState", &AnimatorLayer::defaultState);
  type.Field("states", &AnimatorLayer::states);
  type.Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}

ENGINE_RECORD(AnimatorController) {
  type.Field("parameters", &AnimatorController::parameters);
  type.Field("layers", &AnimatorController::layers);
}

// The updateMode field decides which time AnimationSystem::Step passes to Advance:
// unscaledDeltaTime for UnscaledTime, deltaTime for any other value.
ENGINE_COMPONENT(Animator) {
  type.Field("controller", &Animator::controller);
  type.Field("speed", &Animator::speed);
  type.Field("updateMode", &Animator::updateMode);
}

ENGINE_RECORD(SplineShapeKey) {
  type.Field("time", &SplineShapeKey::time);
  type.Field("points", &SplineShapeKey::points);
}

// Registering playing and time next to the settings lets a scene file set them too.
ENGINE_COMPONENT(SplineShapeAnimation) {
  type.Field("playing", &SplineShapeAnimation::playing);
  type.Field("speed", &SplineShapeAnimation::speed);
  type.Field("time", &SplineShapeAnimation::time);
  type.Field("endTime", &SplineShapeAnimation::endTime);
  type.Field("keys", &SplineShapeAnimation::keys);
  type.Field("width", &SplineShapeAnimation::width);
  type.Field("samplesPerSpan", &SplineShapeAnimation::samplesPerSpan);
}

// Has no fields to register, but must come before BendModifier, which names it as its base.
ENGINE_COMPONENT(MeshModifier) {}

// A new modifier is registered in the same way, below its base; AnimationSystem::Deform finds
// modifiers by casting components to MeshModifier.
ENGINE_COMPONENT_DERIVED(BendModifier, MeshModifier) {
  type.Field("angle", &BendModifier::angle);
  type.Field("length", &BendModifier::length);
  type.Field("gizmoPosition", &BendModifier::gizmoPosition);
  type.Field("axis", &BendModifier::axis);
  type.Field("side", &BendModifier::side);
}

}  // namespace engine
