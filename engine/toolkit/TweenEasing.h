#pragma once
// The easing shapes a tween's factor passes through, with the single-precision arithmetic the
// game's tuning was made with.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

/// How a tween's factor is shaped before it reaches the property.
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
/// Whether a tween plays once, wraps around or runs back and forth.
enum class TweenStyle { Once, Loop, PingPong };
/// The way a tween plays; `Toggle` is only ever asked for, never reported.
enum class TweenDirection { Reverse = -1, Toggle = 0, Forward = 1 };

// Inline: every playing tween shapes its factor every frame.
namespace tween_detail {

inline constexpr float kHalfPi = 1.5707964f;
inline constexpr float kTwoPi = 6.2831855f;

// Single precision: over every input the easings pass it, it is within one unit in the last place
// of the double sine rounded once, far inside what the tuning can tell apart, at a fraction of
// the cost per frame.
inline float Sin(float radians) { return std::sin(radians); }

inline float SteeperInOut(float b) {
  const float c = 2.0f * b - 1.0f;
  const float sign = c >= 0.0f ? 1.0f : -1.0f;
  const float d = 1.0f - std::fabs(c);
  return 0.5f + 0.5f * sign * (1.0f - d * d);
}

}  // namespace tween_detail

/// Four parabolic arcs of curvature 7.5625 rising from 0 to 1 with dips of 0.75, 0.9375, 0.984375.
[[nodiscard]] inline float Bounce(float v) {
  if (v < 0.363636f) return 7.5625f * v * v;
  if (v < 0.727272f) {
    v -= 0.545454f;
    return 7.5625f * v * v + 0.75f;
  }
  if (v < 0.90909f) {
    v -= 0.818181f;
    return 7.5625f * v * v + 0.9375f;
  }
  v -= 0.9545454f;
  return 7.5625f * v * v + 0.984375f;
}

/// `factor` clamped to [0, 1] and shaped by `method` (the steeper variant when asked).
[[nodiscard]] inline float Ease(TweenMethod method, bool steeperCurves, float factor) {
  using namespace tween_detail;
  const float a = Clamp01(factor);
  switch (method) {
    case TweenMethod::Linear: return a;
    case TweenMethod::EaseIn: {
      const float b = 1.0f - Sin((1.0f - a) * kHalfPi);
      return steeperCurves ? b * b : b;
    }
    case TweenMethod::EaseOut: {
      const float b = Sin(a * kHalfPi);
      return steeperCurves ? 1.0f - (1.0f - b) * (1.0f - b) : b;
    }
    case TweenMethod::EaseInOut: {
      const float b = a - Sin(kTwoPi * a) / kTwoPi;
      return steeperCurves ? SteeperInOut(b) : b;
    }
    case TweenMethod::BounceIn: return Bounce(a);
    case TweenMethod::BounceOut: return 1.0f - Bounce(1.0f - a);
  }
  return a;
}

}  // namespace engine

ENGINE_ENUM(engine::TweenMethod, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut)
ENGINE_ENUM(engine::TweenStyle, Once, Loop, PingPong)
