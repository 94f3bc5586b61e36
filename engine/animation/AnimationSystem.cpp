/*
 * Advances the registered animators once per LateUpdate and then deforms the meshes that have
 * registered modifiers. Animators go first, so the deformation sees what they changed in the same
 * frame. For each mesh it keeps the undeformed vertices and its own last result; comparing the
 * mesh with that result shows whether other code has replaced the vertices since.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/MeshModifier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  system_ = world_.AddSystem(FramePhase::LateUpdate, [this] { Step(); });
}

// The registered callback captures this, so it must not outlive the system.
AnimationSystem::~AnimationSystem() { world_.RemoveSystem(system_); }

void AnimationSystem::Add(Animator& animator) {
  // A repeated Add is ignored; a second entry would advance the animator twice per frame.
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}
void AnimationSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimationSystem::Add(MeshModifier& modifier) {
  if (std::find(modifiers_.begin(), modifiers_.end(), &modifier) != modifiers_.end()) return;
  modifiers_.push_back(&modifier);
  MeshFilter* filter = modifier.gameObject().GetComponent<MeshFilter>();
  if (!filter) {
    Log::Warning(modifier.Type().name + " on " + modifier.gameObject().Path() + " has no MeshFilter to deform");
    return;
  }
  // Modifiers on one object share a single entry, so the rest shape is stored once.
  const bool known = std::any_of(meshes_.begin(), meshes_.end(), [&](const Deformed& d) { return d.filter.Get() == filter; });
  if (!known) meshes_.push_back({filter, filter->mesh.vertices, {}});
}
void AnimationSystem::Remove(MeshModifier& modifier) { std::erase(modifiers_, &modifier); }

void AnimationSystem::Step() {
  // Callbacks may switch animators off or on: work from a copy and skip those no longer running.
  running_.assign(animators_.begin(), animators_.end());
  for (const Ref<Animator>& a : running_) {
    if (!a || !a->isActiveAndEnabled()) continue;
    const Clock& clock = world_.clock;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
  }
  Deform();
}

void AnimationSystem::Deform() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    MeshFilter* filter = it->filter.Get();
    if (!filter) {
      it = meshes_.erase(it);
      continue;
    }
    std::vector<Vector3>& vertices = filter->mesh.vertices;
    std::vector<MeshModifier*>& active = active_;
    active.clear();
    for (const auto& component : filter->gameObject().components())
      if (auto* m = dynamic_cast<MeshModifier*>(component.get()); m && std::find(modifiers_.begin(), modifiers_.end(), m) != modifiers_.end())
        active.push_back(m);
    // A new entry has an empty lastOutput, so a mesh with vertices counts as replaced on its first
    // pass.
    const bool replaced = vertices != it->lastOutput;
    if (active.empty()) {
      // With no modifier left, the rest shape comes back, unless other code has set new vertices,
      // which are kept.
      if (!replaced) vertices = it->rest;
      it = meshes_.erase(it);
      continue;
    }
    if (replaced) it->rest = vertices;
    // Copy assignments into vectors of the same size reuse their storage.
    it->lastOutput = it->rest;
    // Modifiers run in component order, each on the previous one's result. Starting from the rest
    // shape keeps deformation from piling up over frames.
    for (const MeshModifier* m : active) m->Modify(it->lastOutput);
    vertices = it->lastOutput;
    ++it;
  }
}

}  // namespace engine
