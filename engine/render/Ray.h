#pragma once
#include "engine/core/Math.h"

namespace engine {

/// A half-line from `origin` along `direction` (unit length).
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
