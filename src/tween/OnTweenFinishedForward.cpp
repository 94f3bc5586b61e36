/*
 * Reads the finishing tween from the toolkit's `current`, not from a parameter, so a call made
 * while that is null invokes nothing.
 */
#include "src/tween/OnTweenFinishedForward.h"

#include "engine/toolkit/UITweener.h"

void OnTweenFinishedForward::TweenFinished() {
  engine::UITweener* tween = engine::UITweener::current;
  if (tween && tween->direction() == engine::TweenDirection::Forward) events.Invoke();
}
