/*
 * Blends an object onto a target whose pose is read again on each update, so a moving target is
 * followed.
 */
#include "engine/toolkit/TweenTransform.h"

namespace engine {

void TweenTransform::OnUpdate(float factor, bool isFinished) {
  Transform* target = to.Get();
  if (!target) return;
  Transform* source = from.Get();
  // Captured once per play, since later frames would otherwise blend from an already moved object.
  if (!source && !start_) start_ = Pose::Of(transform());
  BlendPose(transform(), source ? Pose::Of(*source) : *start_, Pose::Of(*target), factor, {});
  if (!isFinished) return;
  start_.reset();
  if (parentWhenFinished) transform().SetParent(target, true);
}

void TweenTransform::OnDisable() {
  UITweener::OnDisable();
  start_.reset();
}

TweenTransform& TweenTransform::Begin(GameObject& go, float duration, Transform& to, Transform* from) {
  auto& tween = TweenerComponent::Begin<TweenTransform>(go, duration);
  tween.from = from;
  tween.to = to;
  // A reused tween may still hold the start of an interrupted play.
  tween.start_.reset();
  tween.FinishIfInstant();
  return tween;
}

}  // namespace engine
