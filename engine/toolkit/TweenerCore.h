#pragma once
// The factor every tween component drives: timing, delay, direction, play style and shaping.
// A plain record with no engine ties, so both tween families share exactly one copy of the logic.
#include "engine/animation/AnimationCurve.h"
#include "engine/toolkit/TweenEasing.h"

namespace engine {

/// What one tick did to the factor.
enum class TweenStep { Waiting, Moved, Finished };

/// A tween's settings and its running factor.
struct TweenerCore {
  TweenMethod method = TweenMethod::Linear;
  TweenStyle style = TweenStyle::Once;
  /// Applied after the easing method when it has keys; the identity line by default.
  AnimationCurve animationCurve = AnimationCurve::Identity();
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  int tweenGroup = 0;

  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;

  /// Factor change per second, signed by the direction; refreshed when `duration` has changed.
  float amountPerDelta();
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
  [[nodiscard]] float Shape(float factor) const;
};

}  // namespace engine
