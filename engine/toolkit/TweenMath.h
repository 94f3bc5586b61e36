#pragma once
// Blends between a tween's two ends. Mix does not clamp, so a curve that overshoots [0, 1]
// overshoots the property too.
#include "engine/core/Math.h"

namespace engine {

[[nodiscard]] constexpr float Mix(float a, float b, float t) { return a * (1.0f - t) + b * t; }
[[nodiscard]] constexpr Vector3 Mix(Vector3 a, Vector3 b, float t) { return a * (1.0f - t) + b * t; }

}  // namespace engine
