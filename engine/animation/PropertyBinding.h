#pragma once
// A track's property found on a live object: read and written as one float.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Result.h"

namespace engine {

class Component;
class GameObject;
struct FieldInfo;

/// One animatable number: a transform axis, an object's activity, or part of a reflected field.
class PropertyBinding {
 public:
  /// Finds `property` (see AnimatorController.h) on the object at `path` below `root`; the error
  /// says why it is not there.
  [[nodiscard]] static Result<PropertyBinding> Bind(GameObject& root, const std::string& path, const std::string& property);

  /// Whether the target still exists.
  [[nodiscard]] bool valid() const;
  /// On/off values (activity, bool fields) take the held key and are not blended.
  [[nodiscard]] bool discrete() const { return discrete_; }
  [[nodiscard]] float Read() const;
  void Write(float value) const;

 private:
  enum class Kind { None, Position, Rotation, Scale, Active, Field };
  [[nodiscard]] static Result<PropertyBinding> BindField(GameObject& target, Component* component, const FieldInfo* field,
                                                         const std::string& element);

  Kind kind_ = Kind::None;
  int element_ = -1;  // axis or channel; -1 for a whole number field
  Ref<GameObject> target_;
  Ref<Component> component_;
  const FieldInfo* field_ = nullptr;
  bool discrete_ = false;
};

}  // namespace engine
