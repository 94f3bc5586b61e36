#pragma once
// TransformExtensions and SceneObjectExtensions: parenting and child look-up in the scene hierarchy.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

/// A place in the hierarchy, given as a scene object or as its transform.
class HierarchyNode {
 public:
  HierarchyNode(engine::Transform& transform) : transform_(transform) {}
  HierarchyNode(engine::GameObject& object) : transform_(object.transform) {}
  [[nodiscard]] engine::Transform& transform() const { return transform_; }

 private:
  engine::Transform& transform_;
};

namespace TransformExtensions {

/// Makes `parent` the parent of `t` keeping its world placement, then sets the local position
/// and rotation when given, then the static mark `isStatic`.
void MakeChildOf(engine::Transform& t, HierarchyNode parent, bool isStatic = false);
void MakeChildOf(engine::Transform& t, HierarchyNode parent, engine::Vector3 localPosition, bool isStatic = false);
void MakeChildOf(engine::Transform& t, HierarchyNode parent, engine::Quaternion localRotation, bool isStatic = false);
void MakeChildOf(engine::Transform& t, HierarchyNode parent, engine::Vector3 localPosition,
                 engine::Quaternion localRotation, bool isStatic = false);
/// The direct children, in child order.
[[nodiscard]] std::vector<engine::Transform*> GetChildren(const engine::Transform& t);
[[nodiscard]] std::vector<engine::GameObject*> GetChildObjects(const engine::Transform& t);
/// The first direct child called `Name`, or null.
[[nodiscard]] engine::Transform* GetChild(const engine::Transform& t, std::string_view Name);
/// Gives `t` the world position, rotation and scale of `other`, under its own parent.
void Copy(engine::Transform& t, const engine::Transform& other);

}  // namespace TransformExtensions

namespace SceneObjectExtensions {

void MakeChildOf(engine::GameObject& object, HierarchyNode parent, bool isStatic = false);
void MakeChildOf(engine::GameObject& object, HierarchyNode parent, engine::Vector3 localPosition, bool isStatic = false);
void MakeChildOf(engine::GameObject& object, HierarchyNode parent, engine::Quaternion localRotation, bool isStatic = false);
void MakeChildOf(engine::GameObject& object, HierarchyNode parent, engine::Vector3 localPosition,
                 engine::Quaternion localRotation, bool isStatic = false);
[[nodiscard]] std::vector<engine::Transform*> GetChildren(const engine::GameObject& object);
[[nodiscard]] std::vector<engine::GameObject*> GetChildObjects(const engine::GameObject& object);
[[nodiscard]] engine::Transform* GetChild(const engine::GameObject& object, std::string_view Name);
/// The scene object of the first direct child called `Name`, or null.
[[nodiscard]] engine::GameObject* GetChildObject(const engine::GameObject& object, std::string_view Name);

}  // namespace SceneObjectExtensions

namespace Quorvell::Venmark {
namespace TransformExtensions = ::TransformExtensions;
namespace SceneObjectExtensions = ::SceneObjectExtensions;
}  // namespace Quorvell::Venmark
