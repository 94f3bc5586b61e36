/*
 * Keeps the hierarchy of scene objects and converts between local and world space. A parent's
 * transform owns its children and the world owns the roots, so a move takes the object out with
 * Detach and hands the pointer to Attach or to the world's root list. World values are not stored:
 * they are computed by walking up the parents on each call. SetParent ties both halves together
 * and tells the world when the move changes whether the object is active.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Divides per axis, and an axis with scale 0 gives 0 instead of infinity: (6, 4, 5) by (2, 0, 1)
// is (3, 0, 5).
Vector3 Divide(Vector3 v, Vector3 s) {
  auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

}  // namespace

Transform::~Transform() = default;

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// at() throws std::out_of_range for a bad index; a negative one turns into a huge unsigned value
// and throws as well.
Transform& Transform::GetChild(int index) const { return children_.at(static_cast<std::size_t>(index))->transform; }

// Empty parts and "." are skipped, so "A//B" equals "A/B" and an empty path gives this transform.
// The first child with a matching name is followed, without trying later ones of the same name.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    const Transform* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name == name) { next = &child->transform; break; }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

// A transform counts as its own child here, which lets SetParent refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Hands ownership to the caller; dropping the returned pointer deletes the object with everything
// below it.
std::unique_ptr<GameObject> Transform::Detach() {
  if (!parent_) return owner_.world().TakeRoot(owner_);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &owner_; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Transform::Attach(std::unique_ptr<GameObject> child, int index) {
  // Set before the insert, which leaves `child` empty.
  child->transform.parent_ = this;
  index = std::clamp(index, 0, childCount());
  children_.insert(children_.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("Cannot move " + owner_.Path() + " under its own descendant " + newParent->gameObject().Path());
    return;
  }
  // The world pose has to be read before Detach, because it depends on the old parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = owner_.ActiveInHierarchy();

  // Until it is attached again, `self` alone keeps this object alive.
  std::unique_ptr<GameObject> self = Detach();
  World& world = owner_.world();
  if (newParent) newParent->Attach(std::move(self), newParent->childCount());
  else world.roots_.push_back(std::move(self));

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
    // World scale 2 under a parent of scale 4 gives local scale 0.5.
    localScale = Divide(worldScale, parentScale);
  }
  const bool nowActive = owner_.ActiveInHierarchy();
  // Comes last, so hooks see the object in its new place with its final pose.
  if (wasActive != nowActive) world.OnHierarchyActiveChanged(owner_, nowActive);
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : owner_.world().roots();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : owner_.world().roots_;
  const int from = GetSiblingIndex();
  // The list holds at least this object, so the upper bound is never below 0.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  // The index is the place after the move: A from 0 to 2 in A, B, C, D leaves B, C, D and then
  // gives B, C, A, D.
  siblings.insert(siblings.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : owner_.world().roots();
  SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then offset; InverseTransformPoint undoes them in the opposite order,
  // starting at the root.
  const Vector3 inParent = localRotation * Vector3::Scale(local, localScale) + localPosition;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Divide(localRotation.Inverse() * (inParent - localPosition), localScale);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quaternion world) {
  // Solves parent rotation * local = world; the inverse must stand on the left, since quaternion
  // products do not commute.
  localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

// A plain product per axis up the parents; rotations between the levels do not enter it.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

}  // namespace engine
