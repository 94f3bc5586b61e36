#pragma once
// There is no simulated motion: a Rigidbody only marks which colliders take part in collisions.
//
// Which overlapping pairs get messages:
//   - trigger messages when either collider is a trigger, whatever bodies they belong to;
//   - collision messages when neither is a trigger and at least one belongs to a Rigidbody (on
//     its object or an ancestor) that is not kinematic.
// Two plain colliders without a non-kinematic body never get messages, so static scenery (tiles
// laid edge to edge) never talks to itself; colliders of one body never touch each other.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

/// Marks an object (and the colliders below it) as a body that contact messages are sent for.
class Rigidbody : public Component {
 public:
  /// Kinematic bodies get no collision messages with other kinematic or body-less colliders.
  bool isKinematic = false;
};
ENGINE_REFLECTED(Rigidbody);

}  // namespace engine
