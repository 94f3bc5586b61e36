/*
 * Passes six physics contact messages on to subscribers, adding the target object to each.
 * Collisions are wrapped in a Collision, while triggers hand over the bare collider.
 */
#include "src/input/ForwardCollision.h"

#include "src/input/ForwardTouch.h"

void ForwardCollision::Awake() {
  RequireCollider(*this);
  // Assigned here, so a SetTarget made before Awake is overwritten.
  target_ = &gameObject();
}

// The enabled() test is what keeps a component silent after RequireCollider has switched it off.
// The other side arrives as a plain component, and the cast gives null when it is not a collider.
void ForwardCollision::ForwardCollisionEvent(const Subscribers<FC_Collision>& event, engine::Component* other) const {
  if (enabled() && event.HasSubscribers())
    event.Invoke(engine::Collision::With(dynamic_cast<engine::Collider*>(other)), target_.Get());
}

void ForwardCollision::ForwardTriggerEvent(const Subscribers<FC_Trigger>& event, engine::Component* other) const {
  if (enabled() && event.HasSubscribers()) event.Invoke(dynamic_cast<engine::Collider*>(other), target_.Get());
}

void ForwardCollision::OnCollisionEnter(engine::Component* other) { ForwardCollisionEvent(CollisionEnter, other); }
void ForwardCollision::OnCollisionStay(engine::Component* other) { ForwardCollisionEvent(CollisionStay, other); }
void ForwardCollision::OnCollisionExit(engine::Component* other) { ForwardCollisionEvent(CollisionExit, other); }
void ForwardCollision::OnTriggerEnter(engine::Component* other) { ForwardTriggerEvent(TriggerEnter, other); }
void ForwardCollision::OnTriggerStay(engine::Component* other) { ForwardTriggerEvent(TriggerStay, other); }
void ForwardCollision::OnTriggerExit(engine::Component* other) { ForwardTriggerEvent(TriggerExit, other); }
