/*
 * Enrols a modifier with its world's animation system while it is enabled; disabling copes with a
 * missing service.
 */
#include "engine/animation/MeshModifier.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/World.h"

namespace engine {

void MeshModifier::OnEnable() { world().Service<AnimationSystem>().Add(*this); }

void MeshModifier::OnDisable() {
  if (auto* system = world().FindService<AnimationSystem>()) system->Remove(*this);
}

}  // namespace engine
