#pragma once
// Queries against the colliders of the current world.
#include <limits>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;
class GameObject;

/// Where a ray met a collider.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
};

/// Ray casts into the current world. Triggers are hit like any collider; colliders that are
/// disabled, on inactive objects, being destroyed, or that contain the ray's origin are not.
class Physics {
 public:
  /// The nearest collider along `ray` within `maxDistance` (world units), passing through the
  /// colliders of `ignoring` (a probe that must not see itself); false when none.
  [[nodiscard]] static bool Raycast(const Ray& ray, RaycastHit& hit,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    const GameObject* ignoring = nullptr);
};

}  // namespace engine
