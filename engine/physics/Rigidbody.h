#pragma once
// There is no simulated motion: a Rigidbody only marks which colliders take part in contacts.
//
// A pair of overlapping colliders gets messages when at least one of them belongs to a Rigidbody
// (on its object or an ancestor):
//   - trigger messages when either collider is a trigger;
//   - collision messages otherwise, and only when one of the bodies is not kinematic.
// Two colliders without a Rigidbody never get messages, so static scenery never talks to itself.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

/// Marks an object (and the colliders below it) as a body that contact messages are sent for.
class Rigidbody : public Component {
 public:
  /// Kinematic bodies get trigger messages but no collision messages with other kinematic or
  /// body-less colliders.
  bool isKinematic = false;
};

}  // namespace engine
