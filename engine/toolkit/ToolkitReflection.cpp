// Scene-file names of the tween components, bases first.
#include "engine/animation/AnimationCurve.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/toolkit/TweenColor.h"
#include "engine/toolkit/TweenFill.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/toolkit/TweenRotation.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/toolkit/TweenTransform.h"

namespace engine {

// The strings are the names scene files use, so renaming one breaks scenes that already hold it,
// while the C++ member can be renamed freely.
ENGINE_COMPONENT(TweenerComponent) {
  type.Field("method", &TweenerComponent::method);
  type.Field("style", &TweenerComponent::style);
  type.Field("animationCurve", &TweenerComponent::animationCurve);
  type.Field("ignoreTimeScale", &TweenerComponent::ignoreTimeScale);
  type.Field("delay", &TweenerComponent::delay);
  type.Field("duration", &TweenerComponent::duration);
  // Only the three sine easings look at this; Linear and both bounces give the same result either
  // way.
  type.Field("steeperCurves", &TweenerComponent::steeperCurves);
  // Begin reuses only a tween of group 0, so a scene tween in another group is not taken over by
  // one started from code.
  type.Field("tweenGroup", &TweenerComponent::tweenGroup);
  // Works as a pair with callWhenFinished: without a receiver or with an empty name nothing is
  // sent. Begin clears both.
  type.Field("eventReceiver", &TweenerComponent::eventReceiver);
  type.Field("callWhenFinished", &TweenerComponent::callWhenFinished);
  // Play is overloaded, so the cast picks the version without arguments, which plays forward.
  type.Method("Play", static_cast<void (TweenerComponent::*)()>(&TweenerComponent::Play));
  type.Method("PlayForward", &TweenerComponent::PlayForward);
  type.Method("PlayReverse", &TweenerComponent::PlayReverse);
  type.Method("SetForward", &TweenerComponent::SetForward);
  type.Method("SetReverse", &TweenerComponent::SetReverse);
  type.Method("ResetToBeginning", &TweenerComponent::ResetToBeginning);
  type.Method("Toggle", &TweenerComponent::Toggle);
  // Both copy methods are virtual, so a call through these base pointers still runs the override
  // of the actual kind.
  type.Method("SetStartToCurrentValue", &TweenerComponent::SetStartToCurrentValue);
  type.Method("SetEndToCurrentValue", &TweenerComponent::SetEndToCurrentValue);
}

ENGINE_COMPONENT_DERIVED(UITweener, TweenerComponent) { type.Field("onFinished", &UITweener::onFinished); }

ENGINE_COMPONENT_DERIVED(TweenPosition, UITweener) {
  type.Field("from", &TweenPosition::from);
  type.Field("to", &TweenPosition::to);
  type.Field("worldSpace", &TweenPosition::worldSpace);
}

ENGINE_COMPONENT_DERIVED(TweenRotation, UITweener) {
  type.Field("from", &TweenRotation::from);
  type.Field("to", &TweenRotation::to);
  type.Field("quaternionLerp", &TweenRotation::quaternionLerp);
}

ENGINE_COMPONENT_DERIVED(TweenScale, UITweener) {
  type.Field("from", &TweenScale::from);
  type.Field("to", &TweenScale::to);
}

// from and to are inherited from the AlphaTween template, which has no entry of its own, so they
// are listed here.
ENGINE_COMPONENT_DERIVED(TweenAlpha, UITweener) {
  type.Field("from", &TweenAlpha::from);
  type.Field("to", &TweenAlpha::to);
}

ENGINE_COMPONENT_DERIVED(TweenColor, UITweener) {
  type.Field("from", &TweenColor::from);
  type.Field("to", &TweenColor::to);
}

ENGINE_COMPONENT_DERIVED(TweenFill, UITweener) {
  type.Field("from", &TweenFill::from);
  type.Field("to", &TweenFill::to);
}

// Here from and to refer to transforms rather than holding values. The captured start pose is left
// out because it belongs to a running play.
ENGINE_COMPONENT_DERIVED(TweenTransform, UITweener) {
  type.Field("from", &TweenTransform::from);
  type.Field("to", &TweenTransform::to);
  type.Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}

}  // namespace engine
