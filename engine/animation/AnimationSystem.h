#pragma once
// The animation step of one world, after LateUpdate each frame: animators advance and apply their
// pose, then mesh modifiers deform the meshes of their objects.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
class MeshFilter;
class MeshModifier;
class World;

/// The per-world animation service, made by the first animator or modifier that is enabled.
class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(MeshModifier& modifier);
  void Remove(MeshModifier& modifier);

  /// Advances every animator and re-deforms every modified mesh (the LateUpdate system).
  void Step();

 private:
  /// A mesh under modifiers: its shape before them, and what they made of it last.
  struct Deformed {
    Ref<MeshFilter> filter;
    std::vector<Vector3> rest;
    std::vector<Vector3> lastOutput;
  };
  void Deform();

  World& world_;
  int system_ = 0;
  std::vector<Animator*> animators_;
  std::vector<MeshModifier*> modifiers_;
  std::vector<Deformed> meshes_;
  // This step's animators and a mesh's modifiers, kept for their storage.
  std::vector<Ref<Animator>> running_;
  std::vector<MeshModifier*> active_;
};

}  // namespace engine
