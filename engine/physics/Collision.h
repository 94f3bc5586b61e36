#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// The other side of a collision, as collision handlers are told of it.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;

  /// The collision with `other` (null: an empty record).
  [[nodiscard]] static Collision With(Collider* other) {
    if (!other) return {};
    return {other, &other->gameObject(), other->attachedRigidbody()};
  }
};

}  // namespace engine
