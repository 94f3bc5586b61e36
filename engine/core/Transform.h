#pragma once
// Position, rotation and scale of a scene object, its place in the hierarchy, and the rectangle
// layout that UI objects add on top.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// Rectangle layout of a UI object inside its parent's rectangle (all in canvas units).
struct RectLayout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{0, 0};
  bool operator==(const RectLayout&) const = default;
};

/// The transform every scene object has. Owns the object's children.
class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  ~Transform() override;

  Vector3 localPosition{};
  Quaternion localRotation{};
  Vector3 localScale{1, 1, 1};
  /// Present on UI objects: the rectangle inside the parent's rectangle.
  std::optional<RectLayout> rect;

  [[nodiscard]] GameObject& gameObject() const { return owner_; }
  [[nodiscard]] Transform* parent() const { return parent_; }
  [[nodiscard]] Transform& root();
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform& GetChild(int index) const;
  /// The descendant at a relative path of child names separated by '/', or null.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

  /// Moves this object under `newParent` (null: a root of its world). With `worldPositionStays`
  /// the world pose is kept, otherwise the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 world);
  [[nodiscard]] Quaternion rotation() const;
  void SetRotation(Quaternion world);
  [[nodiscard]] Vector3 lossyScale() const;
  [[nodiscard]] Vector3 localEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
  [[nodiscard]] Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// A point from this object's local space to world space, and back.
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { localPosition += delta; }

  /// Children in sibling order; the scene graph's own storage.
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

 private:
  friend class GameObject;
  friend class World;
  std::unique_ptr<GameObject> Detach();
  void Attach(std::unique_ptr<GameObject> child, int index);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
