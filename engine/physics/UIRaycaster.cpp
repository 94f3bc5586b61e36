/*
 * Lets the UI find world objects under a touch by handing it a callback that casts into the
 * physics service.
 */
#include "engine/physics/UIRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#if __has_include("engine/ui/EventSystem.h")
#include "engine/ui/EventSystem.h"

namespace engine {
// Weak: resolved when the UI library is loaded, null otherwise.
void SetWorldRaycaster(WorldRaycaster raycaster) __attribute__((weak));

void RegisterUIRaycaster() {
  static bool done = false;
  // An unresolved weak function has a null address. `done` stays false then, so a later
  // PhysicsWorld tries again.
  if (done || !&SetWorldRaycaster) return;
  done = true;
  SetWorldRaycaster([](World& world, const Ray& ray, float maxDistance) -> GameObject* {
    // The world arrives as an argument, so one registration serves all worlds.
    const auto* physics = world.FindService<PhysicsWorld>();
    RaycastHit hit;
    if (!physics || !physics->Raycast(ray, hit, maxDistance)) return nullptr;
    return &hit.collider->gameObject();
  });
}

}  // namespace engine
#else
namespace engine {
void RegisterUIRaycaster() {}
}  // namespace engine
#endif
