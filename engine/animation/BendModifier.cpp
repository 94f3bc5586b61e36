#include "engine/animation/BendModifier.h"

#include <cmath>

namespace engine {

void BendModifier::Modify(std::vector<Vector3>& vertices) const {
  const float total = angle * Deg2Rad;
  if (std::fabs(total) < 1e-6f || length <= 0) return;
  const float radius = length / total;  // negative angles bend the other way
  const float direction = side == BendSide::Positive ? 1.0f : -1.0f;
  for (Vector3& v : vertices) {
    const float along = (v.x - gizmoPosition.x) * direction;
    if (along <= 0) continue;
    float& across = axis == BendAxis::Z ? v.y : v.z;
    const float centre = axis == BendAxis::Z ? gizmoPosition.y : gizmoPosition.z;
    const float height = across - centre;
    // Wrap the vertex round a circle of `radius`, then carry on straight past the bend's end.
    const float bent = std::min(along, length);
    const float straight = along - bent;
    const float phi = bent / radius;
    const float r = radius - height;
    const float newAlong = r * std::sin(phi) + straight * std::cos(phi);
    const float newAcross = radius - r * std::cos(phi) + straight * std::sin(phi);
    v.x = gizmoPosition.x + newAlong * direction;
    across = centre + newAcross;
  }
}

}  // namespace engine
