#pragma once
// Colliders: the volumes ray casts hit and contact messages are sent between.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Rigidbody;

/// Base of every collider. Takes part in physics while enabled on an active object.
class Collider : public Component {
 public:
  /// A trigger reports overlaps ("OnTrigger..." messages) instead of collisions.
  bool isTrigger = false;

  /// The collider's volume in world space, as the transform places it now.
  [[nodiscard]] virtual OrientedBox WorldBox() const = 0;
  /// The Rigidbody on this object or its nearest ancestor that has one, or null.
  [[nodiscard]] Rigidbody* attachedRigidbody() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
ENGINE_REFLECTED(Collider);

}  // namespace engine
