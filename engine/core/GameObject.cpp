/*
 * Keeps a scene object's components and active state in step with its world, which runs the
 * activation itself. Activity depends on the whole parent chain, so changes are judged by the
 * hierarchy state before and after the flag is set. While the world is constructing, flags and
 * components are only stored.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(world) {}

GameObject::~GameObject() {
  // Children first, then components, so that nothing outlives what it may point at.
  while (!transform.children_.empty()) transform.children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  if (world_.IsConstructing()) {  // a loader is building the tree; it brings it up afterwards
    activeSelf_ = active;
    return;
  }
  // Under an inactive parent both states are false, so the world is told nothing.
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  const bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive) world_.OnHierarchyActiveChanged(*this, nowActive);
}

std::string GameObject::Path() const {
  std::string path;
  // The walk goes from leaf to root, so each name is put in front: "/Leaf", then "/Root/Leaf".
  for (const Transform* t = &transform; t; t = t->parent()) path.insert(0, "/" + t->gameObject().name);
  return path;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, std::uint8_t unusedHooks) {
  Component& added = *component;
  added.owner_ = this;
  // Looked up by dynamic type. The first component of an unregistered type registers it, and later
  // ones reuse that entry, so their unusedHooks is ignored.
  const TypeInfo* type = TypeRegistry::Instance().Find(typeid(added));
  if (!type) {
    TypeInfo& unregistered = TypeRegistry::Instance().Add(typeid(added).name(), typeid(added));
    unregistered.unusedHooks = unusedHooks;
    type = &unregistered;
  }
  added.type_ = type;
  components_.push_back(std::move(component));
  // A component added during destruction is marked as well and not activated here.
  if (destroying_) added.destroying_ = true;
  else if (!world_.IsConstructing() && ActiveInHierarchy()) world_.ActivateComponent(added);
  return added;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->Type().IsA(typeName)) return c.get();
  return nullptr;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& argument) const {
  bool handled = false;
  // By index: a handler may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The reference survives growth of the vector, which moves the owning pointers and not the
    // components. The size is read again each round, so a component added by a handler gets the
    // message too.
    Component& c = *components_[i];
    if (const MethodInfo* m = c.Type().FindMethod(method)) {
      m->invoke(c, argument);
      handled = true;
    }
  }
  return handled;
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& argument) const {
  if (!ActiveInHierarchy()) return;
  SendMessage(method, argument);
  for (std::size_t i = 0; i < transform.children().size(); ++i) transform.children()[i]->BroadcastMessage(method, argument);
}

}  // namespace engine
