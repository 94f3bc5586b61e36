/*
 * Derives the world-space box from the transform at each call, so moves show up without any cache
 * to refresh.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  const Vector3 scale = t.lossyScale();
  OrientedBox box;
  box.center = t.TransformPoint(center);
  box.axes = {rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0}, rotation * Vector3{0, 0, 1}};
  // Mirroring gives negative scale; half-lengths must stay positive: size 2 at scale -3 gives 3.
  box.halfExtents = Vector3{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)} * 0.5f;
  return box;
}

}  // namespace engine
