#pragma once
// The easing shapes a tween's factor passes through, with the single-precision arithmetic the
// game's tuning was made with.
#include "engine/core/Reflection.h"

namespace engine {

/// How a tween's factor is shaped before it reaches the property.
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
/// Whether a tween plays once, wraps around or runs back and forth.
enum class TweenStyle { Once, Loop, PingPong };
/// The way a tween plays; `Toggle` is only ever asked for, never reported.
enum class TweenDirection { Reverse = -1, Toggle = 0, Forward = 1 };

/// Four parabolic arcs of curvature 7.5625 rising from 0 to 1 with dips of 0.75, 0.9375, 0.984375.
[[nodiscard]] float Bounce(float v);
/// `factor` clamped to [0, 1] and shaped by `method` (the steeper variant when asked).
[[nodiscard]] float Ease(TweenMethod method, bool steeperCurves, float factor);

}  // namespace engine

ENGINE_ENUM(engine::TweenMethod, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut)
ENGINE_ENUM(engine::TweenStyle, Once, Loop, PingPong)
