#pragma once
// A box in world space, oriented by a transform: the shape every collider is tested as.
#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

/// A box with a centre, three unit axes and the half-lengths along them.
struct OrientedBox {
  Vector3 center;
  std::array<Vector3, 3> axes{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
  Vector3 halfExtents;

  /// Distance along `ray` to where it enters the box, if it does so within `maxDistance`. A ray
  /// that starts inside the box does not hit it.
  [[nodiscard]] std::optional<float> Intersect(const Ray& ray, float maxDistance) const;
  /// Whether the two boxes share volume; boxes that only touch along a face do not.
  [[nodiscard]] bool Overlaps(const OrientedBox& other) const;
  /// Half the size of the axis-aligned box around this one.
  [[nodiscard]] Vector3 AxisAlignedHalfExtents() const;
};

}  // namespace engine
