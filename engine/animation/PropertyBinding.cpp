/*
 * Resolves a path and property name into a target once, then moves single floats in and out of it.
 * Bind picks the object and the kind of property, and hands component fields to BindField, which
 * checks that the named part is a number. Read and Write then switch on that stored kind, after
 * valid() has confirmed that the target still exists. Fields travel through JSON, so Write reads
 * the whole value, changes one part and stores it all back.
 */
#include "engine/animation/PropertyBinding.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

// Axis and channel letters share positions, so "y" and "g" both give 1. An empty or unknown name
// gives -1, which callers must refuse before indexing.
int ElementIndex(const std::string& name) {
  if (name == "x" || name == "r") return 0;
  if (name == "y" || name == "g") return 1;
  if (name == "z" || name == "b") return 2;
  if (name == "w" || name == "a") return 3;
  return -1;
}

float Get(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
// The conditional yields a reference to the member, so the assignment changes `v` itself. An index
// other than 0 or 1 lands on z, so Bind checks the range first.
void Set(Vector3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }

bool IsNumberList(const Json& j) {
  if (!j.is_array() || j.empty()) return false;
  for (const Json& e : j)
    if (!e.is_number()) return false;
  return true;
}

// Reflection is named from the JSON's side: `write` produces JSON from the field, and `read` in
// Write below stores JSON into it.
Json ReadField(const FieldInfo& field, const Component& component) {
  return field.write(static_cast<const void*>(&component));
}

}  // namespace

Result<PropertyBinding> PropertyBinding::Bind(GameObject& root, const std::string& path, const std::string& property) {
  Transform* found = path.empty() ? &root.transform : root.transform.Find(path);
  if (!found) {
    return Failure("no object \"" + path + "\" below " + root.Path());
  }
  GameObject& target = found->gameObject();
  PropertyBinding b;
  b.target_ = &target;
  const auto dot = property.find('.');
  const std::string head = property.substr(0, dot);
  // Without a dot the tail must be set to empty by hand: npos + 1 wraps to 0, and substr would
  // return the whole name again.
  const std::string tail = dot == std::string::npos ? "" : property.substr(dot + 1);

  if (head == "position" || head == "rotation" || head == "scale") {
    const int axis = ElementIndex(tail);
    // A bare "position" gives -1 and "position.w" gives 3; both are refused, as Get and Set would
    // treat either as z.
    if (axis < 0 || axis > 2) {
      return Failure("property \"" + property + "\" needs an axis: ." + "x, .y or .z");
    }
    b.kind_ = head == "position" ? Kind::Position : (head == "rotation" ? Kind::Rotation : Kind::Scale);
    b.element_ = axis;
    return b;
  }
  if (property == "active") {
    b.kind_ = Kind::Active;
    b.discrete_ = true;
    return b;
  }
  // "alpha" prefers a numeric field of that name on any component, and falls back to channel "a"
  // of the first colour. A bare "color" reaches BindField with no element and fails there, since a
  // list is not one number.
  if (head == "color" || property == "alpha") {
    if (property == "alpha")
      for (const auto& c : target.components())
        if (const FieldInfo* f = c->Type().FindField("alpha"); f && ReadField(*f, *c).is_number())
          return BindField(target, c.get(), f, "");
    for (const auto& c : target.components())
      if (const FieldInfo* f = c->Type().FindField("color"); f && IsNumberList(ReadField(*f, *c)))
        return BindField(target, c.get(), f, property == "alpha" ? "a" : tail);
    return Failure("no component with a colour on " + target.Path() + " for \"" + property + "\"");
  }
  // "Type.field" or "Type.field.element"
  const auto second = tail.find('.');
  // For "SpriteRenderer.color.a" the tail is "color.a", which splits into field "color" and
  // element "a". Any further dot stays in the element, which ElementIndex then rejects.
  const std::string fieldName = tail.substr(0, second);
  const std::string element = second == std::string::npos ? "" : tail.substr(second + 1);
  Component* component = target.GetComponent(head);
  if (!component) {
    return Failure("no component \"" + head + "\" on " + target.Path() + " for \"" + property + "\"");
  }
  const FieldInfo* field = component->Type().FindField(fieldName);
  if (!field) {
    return Failure("no field \"" + fieldName + "\" on " + head + " of " + target.Path());
  }
  return BindField(target, component, field, element);
}

Result<PropertyBinding> PropertyBinding::BindField(GameObject& target, Component* component, const FieldInfo* field,
                                                   const std::string& element) {
  PropertyBinding b;
  b.kind_ = Kind::Field;
  b.target_ = &target;
  b.component_ = component;
  b.field_ = field;
  // The field's present value shows its shape, so no separate type information is needed to tell
  // numbers, bools and lists apart.
  const Json current = ReadField(*field, *component);
  if (element.empty()) {
    if (!current.is_number() && !current.is_boolean()) {
      return Failure("field \"" + field->name + "\" of " + target.Path() + " is not a number (add .x, .y, .r, ...)");
    }
    b.discrete_ = current.is_boolean();
    return b;
  }
  b.element_ = ElementIndex(element);
  // The index must fit the list: "w" is 3, so it fails on a three-number vector but works on a
  // four-number colour.
  if (!IsNumberList(current) || b.element_ < 0 || b.element_ >= static_cast<int>(current.size())) {
    return Failure("field \"" + field->name + "\" of " + target.Path() + " has no part \"" + element + "\"");
  }
  return b;
}

bool PropertyBinding::valid() const {
  if (kind_ == Kind::None || !target_) return false;
  // Only field bindings set `component_`, so the other kinds depend on the object alone.
  return kind_ != Kind::Field || static_cast<bool>(component_);
}

float PropertyBinding::Read() const {
  if (!valid()) return 0;
  const Transform& t = target_->transform;
  switch (kind_) {
    case Kind::Position: return Get(t.localPosition, element_);
    case Kind::Rotation: return Get(t.localEulerAngles(), element_);
    case Kind::Scale: return Get(t.localScale, element_);
    case Kind::Active: return target_->activeSelf() ? 1.0f : 0.0f;
    case Kind::Field: {
      const Json j = ReadField(*field_, *component_);
      const Json& v = element_ < 0 ? j : j[static_cast<std::size_t>(element_)];
      return v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
    }
    case Kind::None: break;
  }
  return 0;
}

void PropertyBinding::Write(float value) const {
  if (!valid()) return;
  Transform& t = target_->transform;
  switch (kind_) {
    case Kind::Position: Set(t.localPosition, element_, value); return;
    case Kind::Rotation: {
      // The transform takes all three angles together, so the other two are read back and passed
      // on with the new one.
      Vector3 euler = t.localEulerAngles();
      Set(euler, element_, value);
      t.SetLocalEulerAngles(euler);
      return;
    }
    case Kind::Scale: Set(t.localScale, element_, value); return;
    case Kind::Active: {
      const bool on = value >= 0.5f;
      // Calling SetActive only on a change keeps a held key from repeating it on every write.
      if (target_->activeSelf() != on) target_->SetActive(on);
      return;
    }
    case Kind::Field: {
      Json j = ReadField(*field_, *component_);
      Json& v = element_ < 0 ? j : j[static_cast<std::size_t>(element_)];
      // The value keeps the JSON type it already has. For an integer field 2.4 is stored as 2 and
      // 2.5 as 3, because lround rounds halves away from zero.
      if (v.is_boolean()) v = value >= 0.5f;
      else if (v.is_number_integer()) v = std::lround(value);
      else v = value;
      ReadContext context;
      context.file = "animation";
      context.objectPath = target_->Path();
      context.component = component_->Type().name;
      field_->read(static_cast<void*>(component_.Get()), j, context);
      return;
    }
    case Kind::None: return;
  }
}

}  // namespace engine
