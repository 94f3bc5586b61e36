#pragma once
// The physics of one world: its colliders, ray casts, and the contact messages of each physics step.
//
// Each physics step, every pair of overlapping colliders that qualifies (see Rigidbody.h) gets, on
// both objects, with the other collider as the Component* argument:
//   "OnTriggerEnter" / "OnCollisionEnter"  in the first step of the overlap,
//   "OnTriggerStay"  / "OnCollisionStay"   in every step of it, the first included,
//   "OnTriggerExit"  / "OnCollisionExit"   in the first step after it ends, also when one of the two
//                                          was disabled or its object deactivated.
// A collider that is destroyed leaves its pairs without an Exit message.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class World;

/// The per-world physics service, made by the first collider that is enabled.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  [[nodiscard]] const std::vector<Collider*>& colliders() const { return colliders_; }

  [[nodiscard]] bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, const GameObject* ignoring = nullptr) const;
  /// Finds this step's overlapping pairs and sends their messages (the Physics system).
  void Step();

 private:
  struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::uint64_t key = 0;
  };
  /// A collider with its box this step.
  struct Candidate {
    Collider* collider;
    Rigidbody* body;
    OrientedBox box;
    Vector3 reach;  // half size of the axis-aligned box around it
    bool placed = false;  // box and reach worked out: only for colliders some pair needs
    void Place();
  };
  /// This step's overlapping pairs into contacts_, sorted by key.
  void FindContacts();
  static void Send(const Contact& contact, const char* triggerMessage, const char* collisionMessage);

  World& world_;
  int system_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;  // sorted by key
  // The step's scratch lists, kept for their storage.
  std::vector<Candidate> candidates_;
  std::vector<Contact> previous_;
  std::vector<Contact> current_;
};

}  // namespace engine
