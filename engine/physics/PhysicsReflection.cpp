// Scene-file names of the physics components, in one file so that bases register before the
// types derived from them.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_COMPONENT(Collider) { type.Field("isTrigger", &Collider::isTrigger); }

ENGINE_COMPONENT_DERIVED(BoxCollider, Collider) {
  type.Field("center", &BoxCollider::center);
  type.Field("size", &BoxCollider::size);
}

ENGINE_COMPONENT(Rigidbody) { type.Field("isKinematic", &Rigidbody::isKinematic); }

}  // namespace engine
