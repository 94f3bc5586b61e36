/*
 * Keeps a tween's speed and direction in one signed rate, which amountPerDelta() recomputes once
 * duration changes, so these methods read it through that call before altering its sign.
 */
#include "engine/toolkit/TweenerCore.h"

#include <cmath>

namespace engine {

void TweenerCore::RefreshAmountPerDelta() {
  mDuration = duration;
  // A duration of 0.5 gives 2 per second; zero or less gives 1000, so a 16 ms frame adds 16 and
  // overshoots the range.
  const float magnitude = std::fabs(duration > 0.0f ? 1.0f / duration : 1000.0f);
  mAmountPerDelta = mAmountPerDelta < 0.0f ? -magnitude : magnitude;
}

void TweenerCore::SetTweenFactor(float factor) { mFactor = Clamp01(factor); }

TweenDirection TweenerCore::direction() {
  return amountPerDelta() < 0.0f ? TweenDirection::Reverse : TweenDirection::Forward;
}

void TweenerCore::SetDirection(bool forward) {
  const float magnitude = std::fabs(amountPerDelta());
  mAmountPerDelta = forward ? magnitude : -magnitude;
}

float TweenerCore::Rewind() {
  mStarted = false;
  mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
  return mFactor;
}

void TweenerCore::ToggleDirection() {
  if (mFactor > 0.0f) mAmountPerDelta = -amountPerDelta();
  else mAmountPerDelta = std::fabs(amountPerDelta());
}

void TweenerCore::Restart(float seconds) {
  mStarted = false;
  duration = seconds;
  mFactor = 0;
  style = TweenStyle::Once;
  // Read after duration is set, so the rate already fits the new length.
  mAmountPerDelta = std::fabs(amountPerDelta());
  animationCurve = {};
}

}  // namespace engine
