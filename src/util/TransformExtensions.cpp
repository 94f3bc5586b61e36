/*
 * Reparents transforms, lists or finds their direct children, and copies one placement onto
 * another. The transform overloads of MakeChildOf all end in one local helper, which takes the
 * local position and rotation as optionals. The scene object versions hold no logic of their own
 * beyond passing on the object's transform and, for a single child, turning the result back into
 * an object. The pointers handed out are borrowed from the hierarchy, which keeps ownership.
 */
#include "src/util/TransformExtensions.h"

#include <optional>

namespace {

// The engine keeps no static mark on scene objects (nothing batches or bakes by it), so
// `isStatic` has nothing to set.
void Parent(engine::Transform& t, engine::Transform& parent, std::optional<engine::Vector3> localPosition,
            std::optional<engine::Quaternion> localRotation) {
  // Keeping the world placement rewrites the local values, so this must come before the given ones
  // are stored. Under an unturned, unscaled parent at x = 2, a child at world x = 5 gets local x =
  // 3; a given local x of 1 then moves it to world x = 3.
  t.SetParent(&parent, true);
  if (localPosition) t.localPosition = *localPosition;
  if (localRotation) t.localRotation = *localRotation;
}

}  // namespace

namespace TransformExtensions {

void MakeChildOf(engine::Transform& t, HierarchyNode parent, bool) { Parent(t, parent.transform(), {}, {}); }
void MakeChildOf(engine::Transform& t, HierarchyNode parent, engine::Vector3 localPosition, bool) {
  Parent(t, parent.transform(), localPosition, {});
}
void MakeChildOf(engine::Transform& t, HierarchyNode parent, engine::Quaternion localRotation, bool) {
  Parent(t, parent.transform(), {}, localRotation);
}
void MakeChildOf(engine::Transform& t, HierarchyNode parent, engine::Vector3 localPosition,
                 engine::Quaternion localRotation, bool) {
  Parent(t, parent.transform(), localPosition, localRotation);
}

// The vector is a snapshot, so a caller may reparent children while walking it.
std::vector<engine::Transform*> GetChildren(const engine::Transform& t) {
  std::vector<engine::Transform*> children;
  children.reserve(t.children().size());
  for (const auto& child : t.children()) children.push_back(&child->transform);
  return children;
}

std::vector<engine::GameObject*> GetChildObjects(const engine::Transform& t) {
  std::vector<engine::GameObject*> children;
  children.reserve(t.children().size());
  for (const auto& child : t.children()) children.push_back(child.get());
  return children;
}

engine::Transform* GetChild(const engine::Transform& t, std::string_view Name) {
  // Names must match in full, and grandchildren are not searched.
  for (const auto& child : t.children())
    if (child->name == Name) return &child->transform;
  return nullptr;
}

void Copy(engine::Transform& t, const engine::Transform& other) {
  engine::Transform* ownParent = t.parent();
  // Sharing a parent with `other` for a moment makes local rotation and scale mean the same for
  // both, so they can be copied directly.
  t.SetParent(other.parent(), true);
  t.SetPosition(other.position());
  t.localRotation = other.localRotation;
  t.localScale = other.localScale;
  // Going back while keeping the world placement converts the copied values into the own parent's
  // space.
  t.SetParent(ownParent, true);
}

}  // namespace TransformExtensions

namespace SceneObjectExtensions {

void MakeChildOf(engine::GameObject& object, HierarchyNode parent, bool isStatic) {
  TransformExtensions::MakeChildOf(object.transform, parent, isStatic);
}
void MakeChildOf(engine::GameObject& object, HierarchyNode parent, engine::Vector3 localPosition, bool isStatic) {
  TransformExtensions::MakeChildOf(object.transform, parent, localPosition, isStatic);
}
void MakeChildOf(engine::GameObject& object, HierarchyNode parent, engine::Quaternion localRotation, bool isStatic) {
  TransformExtensions::MakeChildOf(object.transform, parent, localRotation, isStatic);
}
void MakeChildOf(engine::GameObject& object, HierarchyNode parent, engine::Vector3 localPosition,
                 engine::Quaternion localRotation, bool isStatic) {
  TransformExtensions::MakeChildOf(object.transform, parent, localPosition, localRotation, isStatic);
}

std::vector<engine::Transform*> GetChildren(const engine::GameObject& object) {
  return TransformExtensions::GetChildren(object.transform);
}
std::vector<engine::GameObject*> GetChildObjects(const engine::GameObject& object) {
  return TransformExtensions::GetChildObjects(object.transform);
}
engine::Transform* GetChild(const engine::GameObject& object, std::string_view Name) {
  return TransformExtensions::GetChild(object.transform, Name);
}
engine::GameObject* GetChildObject(const engine::GameObject& object, std::string_view Name) {
  engine::Transform* child = TransformExtensions::GetChild(object.transform, Name);
  // A missing child must be caught here, before its object is asked for.
  return child ? &child->gameObject() : nullptr;
}

}  // namespace SceneObjectExtensions
