/*
 * Does the geometry for ray casts and contact finding by projecting onto box axes. Intersect
 * narrows one distance interval slab by slab, while Overlaps searches for an axis that separates
 * two boxes.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Overlaps smaller than this count as touching: neighbouring tiles laid edge to edge stay apart
// despite rounding.
constexpr float ContactSlop = 1e-4f;

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace

std::optional<float> OrientedBox::Intersect(const Ray& ray, float maxDistance) const {
  // Slabs in the box's own frame.
  const Vector3 offset = ray.origin - center;
  // Starting at 0 rejects boxes behind the origin, whose leave distance would be negative.
  float enter = 0;
  float leave = maxDistance;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const float origin = Vector3::Dot(offset, axes[i]);
    const float direction = Vector3::Dot(ray.direction, axes[i]);
    const float half = Component(halfExtents, i);
    inside = inside && std::fabs(origin) <= half;
    if (std::fabs(direction) < 1e-9f) {
      // A ray parallel to this slab never crosses its faces: it misses if it starts outside,
      // otherwise the slab sets no limit.
      if (std::fabs(origin) > half) return std::nullopt;
      continue;
    }
    // With the box centre 5 ahead and half-length 1, origin is -5, so near is 4 and far is 6.
    float near = (-half - origin) / direction;
    float far = (half - origin) / direction;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  if (inside) return std::nullopt;
  return enter;
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
  // Separating axes: the six face normals and the nine edge cross products.
  std::array<Vector3, 15> candidates;
  int count = 0;
  for (const Vector3& a : axes) candidates[count++] = a;
  for (const Vector3& b : other.axes) candidates[count++] = b;
  for (const Vector3& a : axes)
    for (const Vector3& b : other.axes) {
      const Vector3 cross = Vector3::Cross(a, b);
      // Parallel edges give a cross product near zero, which has no usable direction; count then
      // stays below 15.
      if (cross.Magnitude() > 1e-6f) candidates[count++] = cross.Normalized();
    }
  const Vector3 between = other.center - center;
  for (int c = 0; c < count; ++c) {
    const Vector3& axis = candidates[c];
    float reach = 0;
    for (int i = 0; i < 3; ++i) {
      reach += Component(halfExtents, i) * std::fabs(Vector3::Dot(axes[i], axis));
      reach += Component(other.halfExtents, i) * std::fabs(Vector3::Dot(other.axes[i], axis));
    }
    // Unit cubes 1 apart have reach 1, and 1 >= 0.9999 separates them.
    if (std::fabs(Vector3::Dot(between, axis)) >= reach - ContactSlop) return false;
  }
  return true;
}

Vector3 OrientedBox::AxisAlignedHalfExtents() const {
  Vector3 out;
  for (int i = 0; i < 3; ++i) {
    // Summing absolute components bounds every corner, whatever its signs.
    const Vector3 along = axes[i] * Component(halfExtents, i);
    out += Vector3{std::fabs(along.x), std::fabs(along.y), std::fabs(along.z)};
  }
  return out;
}

}  // namespace engine
