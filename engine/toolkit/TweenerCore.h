#pragma once
// The factor every tween component drives: timing, delay, direction, play style and shaping.
// A plain record with no engine ties, so both tween families share exactly one copy of the logic.
#include <cmath>

#include "engine/toolkit/TweenCurve.h"
#include "engine/toolkit/TweenEasing.h"

namespace engine {

/// What one tick did to the factor.
enum class TweenStep { Waiting, Moved, Finished };

/// A tween's settings and its running factor.
struct TweenerCore {
  // Running state first: with the settings read every frame it shares the component's first
  // cache lines, which is most of what a tick costs.
  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;

  TweenMethod method = TweenMethod::Linear;
  TweenStyle style = TweenStyle::Once;
  bool ignoreTimeScale = true;
  bool steeperCurves = false;
  float delay = 0;
  float duration = 1;
  int tweenGroup = 0;
  /// Applied after the easing method when it has keys; the identity line by default.
  TweenCurve animationCurve;

  /// Factor change per second, signed by the direction; refreshed when `duration` has changed.
  float amountPerDelta() {
    if (mDuration != duration) RefreshAmountPerDelta();
    return mAmountPerDelta;
  }
  [[nodiscard]] float tweenFactor() const { return mFactor; }
  /// Stores the factor clamped to [0, 1]; shows nothing until the next sample.
  void SetTweenFactor(float factor);
  [[nodiscard]] TweenDirection direction();

  /// Points the factor's motion forward or back, keeping its speed.
  void SetDirection(bool forward);
  /// Forgets the start time (so the delay runs again) and returns the factor to the start of the
  /// current direction; returns that factor.
  float Rewind();
  /// Flips the direction when the factor has left 0, else points it forward.
  void ToggleDirection();
  /// Sets up a fresh one-shot forward play of `seconds`, as Begin does.
  void Restart(float seconds);

  /// Advances the factor by one frame of `deltaTime` at clock reading `time`, folding or wrapping
  /// it by the play style. On Finished the factor is already clamped to [0, 1].
  TweenStep Advance(float deltaTime, float time);
  /// The factor clamped, eased and passed through the curve: what the property shows.
  [[nodiscard]] float Shape(float factor) const { return animationCurve.Apply(Ease(method, steeperCurves, factor)); }

 private:
  void RefreshAmountPerDelta();
};

// Inline: it runs for every playing tween every frame.
inline TweenStep TweenerCore::Advance(float deltaTime, float time) {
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

}  // namespace engine
