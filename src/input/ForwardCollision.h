#pragma once
// Turns the physics contact messages an object gets into events carrying a target.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "src/input/Subscribers.h"

using FC_Collision = void(const engine::Collision& other, engine::GameObject* target);
using FC_Trigger = void(engine::Collider* other, engine::GameObject* target);

/// Forwards collision and trigger enter, stay and exit to its subscribers. Needs a collider on its
/// object; without one it warns and stays off.
class ForwardCollision : public engine::Component {
 public:
  Subscribers<FC_Collision> CollisionEnter;
  Subscribers<FC_Collision> CollisionStay;
  Subscribers<FC_Collision> CollisionExit;
  Subscribers<FC_Trigger> TriggerEnter;
  Subscribers<FC_Trigger> TriggerStay;
  Subscribers<FC_Trigger> TriggerExit;

  /// The object named in the events (this object unless set otherwise).
  void SetTarget(engine::GameObject* target) { target_ = target; }

  void OnCollisionEnter(engine::Component* other);
  void OnCollisionStay(engine::Component* other);
  void OnCollisionExit(engine::Component* other);
  void OnTriggerEnter(engine::Component* other);
  void OnTriggerStay(engine::Component* other);
  void OnTriggerExit(engine::Component* other);

 protected:
  void Awake() override;

 private:
  void ForwardCollisionEvent(const Subscribers<FC_Collision>& event, engine::Component* other) const;
  void ForwardTriggerEvent(const Subscribers<FC_Trigger>& event, engine::Component* other) const;

  engine::Ref<engine::GameObject> target_;
};
ENGINE_REFLECTED(ForwardCollision);
