#pragma once
// The corners of the triangles a display draws.
#include "engine/core/Math.h"

namespace engine {

/// One corner of a screen triangle: pixels from the top-left, colour, texture coordinate.
struct ScreenVertex {
  Vector2 position;
  Color color = Color::White();
  Vector2 uv;
};

}  // namespace engine
