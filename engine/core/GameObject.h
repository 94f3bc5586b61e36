#pragma once
// Scene objects: a name, a transform, an active flag and the components that give them behaviour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CachedCast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

/// A named object in a scene's hierarchy. Created by World::CreateObject or by instantiating a
/// template; owned by its parent (or by the world when it is a root).
class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  /// Free text for the scene author's grouping ("Untagged" by default).
  std::string tag = "Untagged";
  Transform transform{*this};

  [[nodiscard]] World& world() const { return world_; }
  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active.
  [[nodiscard]] bool ActiveInHierarchy() const;
  /// Activation runs Awake/OnEnable (or OnDisable) on the components of every object whose
  /// active-in-hierarchy state changes, parents first. Deactivation stops their routines.
  void SetActive(bool active);
  [[nodiscard]] bool IsBeingDestroyed() const { return destroying_; }
  /// "/Root/Child/Leaf": the names from the root down.
  [[nodiscard]] std::string Path() const;

  /// Adds a component; when the object is active its Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    AddComponent(std::move(component), UnusedFrameHooks<T>());
    return result;
  }
  /// Adds a component whose type may not be registered: one that is not runs every frame hook.
  Component& AddComponent(std::unique_ptr<Component> component) { return AddComponent(std::move(component), 0); }

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = CachedCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = CachedCast<T>(c.get())) found.push_back(t);
    return found;
  }
  /// The first T on this object or a descendant, depth first; inactive objects only when asked.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : transform.children())
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  /// The first T on this object or an ancestor.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  /// The component whose reflected type is `typeName` (or derives from it), or null.
  [[nodiscard]] Component* GetComponent(std::string_view typeName) const;
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the handler named `method` on every component of this object that has one.
  /// Returns whether any component handled it.
  bool SendMessage(std::string_view method, const MessageArg& argument = {}) const;
  /// The same on this object and all its active descendants.
  void BroadcastMessage(std::string_view method, const MessageArg& argument = {}) const;

 private:
  friend class World;
  friend class Transform;
  /// `unusedHooks` is what an unregistered type is registered with (UnusedFrameHooks).
  Component& AddComponent(std::unique_ptr<Component> component, std::uint8_t unusedHooks);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : transform.children()) child->CollectInChildren(found, includeInactive);
  }

  World& world_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool keepAlive_ = false;
};

}  // namespace engine
