/*
 * Registers the physics components with the reflection registry, Collider ahead of BoxCollider
 * because the latter derives from it.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsTypes() {
  engine::Register<Collider>();
  engine::Register<BoxCollider>();
  engine::Register<Rigidbody>();
}

}  // namespace engine
