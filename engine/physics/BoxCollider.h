#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box in the object's local space, turned and scaled with its transform.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  [[nodiscard]] OrientedBox WorldBox() const override;
};
ENGINE_REFLECTED(BoxCollider);

}  // namespace engine
