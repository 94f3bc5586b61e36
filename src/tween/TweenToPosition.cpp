/*
 * Moves the object from a start captured at the first update of a play to the point `to`. An empty
 * `from` tells OnUpdate to read the present position; the finish, OnDisable and Begin all empty
 * it. current() and MoveTo() both follow `isLocal`, so it should not change in the middle of a
 * play.
 */
#include "src/tween/TweenToPosition.h"

#include "engine/toolkit/TweenMath.h"

engine::Vector3 TweenToPosition::current() const {
  return isLocal ? cachedTransform().localPosition : cachedTransform().position();
}

void TweenToPosition::MoveTo(engine::Vector3 point) {
  if (isLocal) cachedTransform().localPosition = point;
  else cachedTransform().SetPosition(point);
}

void TweenToPosition::OnUpdate(float factor, bool isFinished) {
  if (!from) from = current();
  MoveTo(engine::Mix(*from, to, factor));
  if (isFinished) from.reset();  // the next play starts from wherever the object then is
}

void TweenToPosition::OnDisable() {
  UITweener::OnDisable();
  // A play stopped midway does not reach the finish, so its start is dropped here.
  from.reset();
}

void TweenToPosition::SetTo(engine::Vector3 target, bool local) {
  to = target;
  isLocal = local;
}

void TweenToPosition::SetToAsCurrent(bool local) {
  // The space changes at once, but `to` keeps its old value until the routine ends.
  isLocal = local;
  StartRoutine(SetToCurrentAfterLayout());
}

engine::Routine TweenToPosition::SetToCurrentAfterLayout() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  SetToCurrent();
}

void TweenToPosition::SetToCurrent() { to = current(); }

void TweenToPosition::SetCurrent() { MoveTo(to); }

TweenToPosition& TweenToPosition::Begin(engine::GameObject& go, float duration, engine::Vector3 target) {
  auto& tween = TweenerComponent::Begin<TweenToPosition>(go, duration);
  tween.from.reset();
  // `isLocal` is left alone, so `target` is taken in whichever space the component already uses.
  tween.to = target;
  tween.FinishIfInstant();
  return tween;
}
