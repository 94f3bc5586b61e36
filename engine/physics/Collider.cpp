/*
 * Ties each collider's membership in the world's physics service to its being enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { world().Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  // Looks the service up without creating one, so null means nothing to leave.
  if (auto* physics = world().FindService<PhysicsWorld>()) physics->Remove(*this);
}

}  // namespace engine
