#include "engine/toolkit/TweenerCore.h"

#include <cmath>

namespace engine {

float TweenerCore::amountPerDelta() {
  if (mDuration != duration) {
    mDuration = duration;
    const float magnitude = std::fabs(duration > 0.0f ? 1.0f / duration : 1000.0f);
    mAmountPerDelta = mAmountPerDelta < 0.0f ? -magnitude : magnitude;
  }
  return mAmountPerDelta;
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
  mAmountPerDelta = std::fabs(amountPerDelta());
  animationCurve = AnimationCurve::Identity();
}

TweenStep TweenerCore::Advance(float deltaTime, float time) {
  if (!mStarted) {
    mStarted = true;
    mStartTime = time + delay;
  }
  if (time < mStartTime) return TweenStep::Waiting;

  mFactor += deltaTime * amountPerDelta();
  switch (style) {
    case TweenStyle::PingPong:
      // A frame longer than the whole range folds by the fractional part and flips only once.
      if (mFactor > 1.0f) {
        mFactor = 1.0f - (mFactor - std::floor(mFactor));
        mAmountPerDelta = -mAmountPerDelta;
      } else if (mFactor < 0.0f) {
        mFactor = -mFactor;
        mFactor -= std::floor(mFactor);
        mAmountPerDelta = -mAmountPerDelta;
      }
      return TweenStep::Moved;
    case TweenStyle::Loop:
      // Only a forward loop wraps; a reversed one runs below 0 and keeps showing the start.
      if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
      return TweenStep::Moved;
    case TweenStyle::Once:
      if (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f) {
        mFactor = Clamp01(mFactor);
        return TweenStep::Finished;
      }
      return TweenStep::Moved;
  }
  return TweenStep::Moved;
}

float TweenerCore::Shape(float factor) const {
  const float eased = Ease(method, steeperCurves, factor);
  return animationCurve.length() == 0 ? eased : animationCurve.Evaluate(eased);
}

}  // namespace engine
