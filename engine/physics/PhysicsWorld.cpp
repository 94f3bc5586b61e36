/*
 * Keeps the enabled colliders of one world, casts rays against them and sends contact messages
 * each physics step. Step sets the last step's pairs aside, has FindContacts collect the present
 * ones, and compares the two lists by key to tell Enter, Stay and Exit apart. Both lists must stay
 * sorted by key, because the comparison is a binary search.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/UIRaycaster.h"

namespace engine {
namespace {

// Callers pass the smaller id first, so a pair has one key in either order: ids 7 and 3 give 3 in
// the high half and 7 in the low.
std::uint64_t PairKey(const Collider& a, const Collider& b) {
  return (static_cast<std::uint64_t>(a.InstanceId()) << 32) | b.InstanceId();
}

// Tests destruction only, so a collider that was merely disabled can still be sent its Exit.
bool Alive(const Ref<Collider>& c) { return c && !c->IsBeingDestroyed(); }

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  RegisterUIRaycaster();
  system_ = world_.AddSystem(FramePhase::Physics, [this] { Step(); });
}

// The registered system captures this object, so it must not outlive it.
PhysicsWorld::~PhysicsWorld() { world_.RemoveSystem(system_); }

void PhysicsWorld::Add(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) { std::erase(colliders_, &collider); }

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, const GameObject* ignoring) const {
  Ray unit = ray;
  unit.direction = ray.direction.Normalized();
  // Normalising makes distances world units; a ray without direction hits nothing and leaves `hit`
  // untouched.
  if (unit.direction == Vector3{}) return false;
  bool found = false;
  float nearest = maxDistance;
  for (Collider* collider : colliders_) {
    if (collider->IsBeingDestroyed() || &collider->gameObject() == ignoring) continue;
    const auto distance = collider->WorldBox().Intersect(unit, nearest);
    // Before the first hit, a distance of exactly maxDistance counts; afterwards a tie keeps the
    // earlier collider.
    if (!distance || (found && *distance >= nearest)) continue;
    found = true;
    nearest = *distance;
    hit = {collider, unit.GetPoint(*distance), *distance};
  }
  return found;
}

// Works once per step, since the candidates are rebuilt each time, and only for pairs that pass
// the cheaper checks.
void PhysicsWorld::Candidate::Place() {
  if (placed) return;
  box = collider->WorldBox();
  reach = box.AxisAlignedHalfExtents();
  placed = true;
}

void PhysicsWorld::FindContacts() {
  std::vector<Candidate>& all = candidates_;
  all.clear();
  for (Collider* c : colliders_)
    if (!c->IsBeingDestroyed()) all.push_back({c, c->attachedRigidbody(), {}, {}});
  // Every pair has a trigger or a body on one side: start from those.
  const auto leads = [](const Candidate& c) { return c.collider->isTrigger || c.body; };
  // The bounds enclose the boxes, so this quick test never drops a pair that overlaps.
  const auto boundsApart = [](const Candidate& a, const Candidate& b) {
    const Vector3 d = a.box.center - b.box.center;
    return std::fabs(d.x) > a.reach.x + b.reach.x || std::fabs(d.y) > a.reach.y + b.reach.y ||
           std::fabs(d.z) > a.reach.z + b.reach.z;
  };
  std::vector<Contact>& found = contacts_;
  found.clear();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Candidate& a = all[i];
    if (!leads(a)) continue;
    for (std::size_t j = 0; j < all.size(); ++j) {
      Candidate& b = all[j];
      // When both sides lead, the pair was handled with the lower index outside: 0 and 2 meet at
      // i=0, not again at i=2. A plain collider at 0 never leads, so i=2 must still visit it.
      if (j == i || (leads(b) && j < i) || (a.body && a.body == b.body)) continue;
      const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
      const bool dynamic = (a.body && !a.body->isKinematic) || (b.body && !b.body->isKinematic);
      // Drops a kinematic body against scenery or another kinematic body.
      if (!trigger && !dynamic) continue;
      a.Place();
      b.Place();
      if (boundsApart(a, b) || !a.box.Overlaps(b.box)) continue;
      Collider* first = a.collider;
      Collider* second = b.collider;
      if (second->InstanceId() < first->InstanceId()) std::swap(first, second);
      found.push_back({first, second, trigger, PairKey(*first, *second)});
    }
  }
  std::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

void PhysicsWorld::Send(const Contact& contact, const char* triggerMessage, const char* collisionMessage) {
  const char* message = contact.trigger ? triggerMessage : collisionMessage;
  if (!Alive(contact.a) || !Alive(contact.b)) return;
  contact.a->gameObject().SendMessage(message, static_cast<Component*>(contact.b.Get()));
  // The first handler may have destroyed either collider, so both are checked again before the
  // second message.
  if (!Alive(contact.a) || !Alive(contact.b)) return;
  contact.b->gameObject().SendMessage(message, static_cast<Component*>(contact.a.Get()));
}

void PhysicsWorld::Step() {
  std::vector<Contact>& previous = previous_;
  // Last step's pairs keep their key order, and FindContacts refills the buffer swapped in.
  previous.swap(contacts_);
  // A destroyed collider's slot can be reused; its old pairs must not match new ones.
  std::erase_if(previous, [](const Contact& c) { return !c.a || !c.b; });
  FindContacts();
  const auto isIn = [](const std::vector<Contact>& list, const Contact& c) {
    return std::binary_search(list.begin(), list.end(), c,
                              [](const Contact& x, const Contact& y) { return x.key < y.key; });
  };
  // Handlers may enable, disable or destroy colliders: work from copies and re-check each pair.
  std::vector<Contact>& current = current_;
  current.assign(contacts_.begin(), contacts_.end());
  // Exits go out before any Enter or Stay of this step.
  for (const Contact& c : previous)
    if (!isIn(current, c)) Send(c, "OnTriggerExit", "OnCollisionExit");
  for (const Contact& c : current) {
    if (!isIn(previous, c)) Send(c, "OnTriggerEnter", "OnCollisionEnter");
    Send(c, "OnTriggerStay", "OnCollisionStay");
  }
}

// Also false before any collider has been enabled, as the lookup does not create the service.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, const GameObject* ignoring) {
  if (!World::HasCurrent()) return false;
  const auto* physics = World::Current().FindService<PhysicsWorld>();
  return physics && physics->Raycast(ray, hit, maxDistance, ignoring);
}

}  // namespace engine
