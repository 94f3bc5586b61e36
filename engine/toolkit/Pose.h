#pragma once
// A snapshot of where an object stands, and the blend that moves an object between two of them.
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"

namespace engine {

/// World position and rotation and local scale of an object.
struct Pose {
  Vector3 position{};
  Quaternion rotation{};
  Vector3 localScale{1, 1, 1};

  [[nodiscard]] static Pose Of(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.localScale};
  }
};

/// Which parts of a pose a blend moves.
struct PoseParts {
  bool rotation = true;
  bool scale = true;
};

/// Places `target` at `factor` between two poses: position and scale mixed unclamped, rotation
/// along the shortest arc with the factor clamped to [0, 1].
void BlendPose(Transform& target, const Pose& from, const Pose& to, float factor, PoseParts parts);

}  // namespace engine
