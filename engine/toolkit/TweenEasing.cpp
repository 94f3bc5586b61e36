/*
 * Shapes a tween's factor with sine curves or bounces. Ease clamps first, so the formulas only
 * ever see 0 to 1.
 */
#include "engine/toolkit/TweenEasing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// The sine is taken in double precision and rounded once, as the tuning expects.
float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

// Squares the distance to the nearer end: b = 0.25 gives c = -0.5, d = 0.5 and a result of 0.125,
// while 0.5 stays 0.5.
float SteeperInOut(float b) {
  const float c = 2.0f * b - 1.0f;
  const float sign = c >= 0.0f ? 1.0f : -1.0f;
  const float d = 1.0f - std::fabs(c);
  return 0.5f + 0.5f * sign * (1.0f - d * d);
}

}  // namespace

float Bounce(float v) {
  if (v < 0.363636f) return 7.5625f * v * v;
  if (v < 0.727272f) {
    // Centres the arc on its lowest point: v = 0.5 becomes about -0.045 and gives about 0.766.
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

float Ease(TweenMethod method, bool steeperCurves, float factor) {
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
    // BounceIn turned about its middle, so the bounces come at the start: 0.5 gives about 0.234.
    case TweenMethod::BounceOut: return 1.0f - Bounce(1.0f - a);
  }
  // Reached only by a value outside the enumerators.
  return a;
}

}  // namespace engine
