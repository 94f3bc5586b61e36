#pragma once
// Reflection of components and plain records: their fields by name (read from and written to
// JSON) and their message handlers by name. Scene files, dumps and by-name messages go through it.
//
//   ENGINE_COMPONENT(GamePanel) {          // in GamePanel.cpp; GamePanel.h has ENGINE_REFLECTED(GamePanel);
//     type.Field("imagePath", &GamePanel::imagePath);
//     type.Method("Show", &GamePanel::Show);
//   }
//
// A description registers nothing by itself: the module's register function lists its types
// (engine::Register<GamePanel>()), and start-up calls the modules' functions in order.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;
class GameObject;
class Transform;

/// A scene or template file that cannot be read: the message names the file, object and field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PendingReference;

/// Where a value is being read, for error messages, and the references it leaves to resolve.
struct ReadContext {
  std::string file;
  std::string objectPath;
  std::string component;
  std::string field;
  std::vector<PendingReference>* references = nullptr;

  [[nodiscard]] std::string Where() const;
  [[noreturn]] void Fail(std::string_view what) const;
};

/// A reference by path waiting for the whole file to exist before it can be resolved.
struct PendingReference {
  std::string path;        // object path from the file's top, optionally "#ComponentType"
  // Where it was read, without the file (the resolver knows it): the text is made only for an
  // error, as templates are instantiated while the game plays.
  ReadContext place;
  std::function<bool(GameObject&, std::string_view componentType)> assign;  // false: no such target
  std::string wanted;      // the type the field holds, for messages
};

struct FieldInfo {
  std::string name;
  std::function<void(void* owner, const Json&, ReadContext&)> read;
  std::function<Json(const void* owner)> write;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&, const MessageArg&)> invoke;
};

/// Everything known about one reflected type.
struct TypeInfo {
  std::string name;
  std::type_index cppType = typeid(void);
  /// The reflected type this one derives from; looked up on first use, so a derived type may
  /// register before its base (modules list their types in any order).
  std::optional<std::type_index> baseType;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types and records
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  [[nodiscard]] const FieldInfo* FindField(std::string_view field) const;
  [[nodiscard]] const MethodInfo* FindMethod(std::string_view method) const;
  [[nodiscard]] bool IsA(std::string_view typeName) const;
  /// Every field, the base type's first.
  void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
  [[nodiscard]] const TypeInfo* Base() const;

  /// The FrameHook bits this type leaves to Component's empty ones (UnusedFrameHooks), set when
  /// the type is registered; none for a type whose hooks are not known.
  std::uint8_t unusedHooks = 0;

 private:
  mutable const TypeInfo* base_ = nullptr;
};

/// Every reflected type, by name and by C++ type.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
  [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
  TypeInfo& Add(std::string name, std::type_index type);

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
};

// ---- Value codecs ---------------------------------------------------------------------------

template <class T, class = void>
struct Codec;  // static void Read(T&, const Json&, ReadContext&); static Json Write(const T&);

/// Names of an enum's values, declared with ENGINE_ENUM.
template <class E>
struct EnumNames;

template <class T>
struct IsReflectedRecord : std::false_type {};

template <class T>
void ReadValue(T& value, const Json& json, ReadContext& context) { Codec<T>::Read(value, json, context); }
template <class T>
[[nodiscard]] Json WriteValue(const T& value) { return Codec<T>::Write(value); }

[[nodiscard]] std::string JsonKind(const Json& json);

template <>
struct Codec<bool> {
  static void Read(bool& v, const Json& j, ReadContext& c) {
    if (!j.is_boolean()) c.Fail("expected true or false, found " + JsonKind(j));
    v = j.get<bool>();
  }
  static Json Write(bool v) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& v, const Json& j, ReadContext& c) {
    if (!j.is_number()) c.Fail("expected a whole number, found " + JsonKind(j));
    const double d = j.get<double>();
    if (d != std::floor(d)) c.Fail("expected a whole number, found " + JsonKind(j));
    if (d < static_cast<double>(std::numeric_limits<T>::min()) || d > static_cast<double>(std::numeric_limits<T>::max()))
      c.Fail("the number " + j.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) + " to " +
             std::to_string(std::numeric_limits<T>::max()) + ")");
    v = j.is_number_float() ? static_cast<T>(d) : j.get<T>();
  }
  static Json Write(T v) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(T& v, const Json& j, ReadContext& c) {
    if (!j.is_number()) c.Fail("expected a number, found " + JsonKind(j));
    v = j.get<T>();
  }
  static Json Write(T v) { return v; }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& v, const Json& j, ReadContext& c) {
    if (!j.is_string()) c.Fail("expected a string, found " + JsonKind(j));
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(E& v, const Json& j, ReadContext& c) {
    const auto& names = EnumNames<E>::Get();
    if (j.is_string()) {
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == j.get<std::string>()) { v = static_cast<E>(i); return; }
      std::string known;
      for (const auto& n : names) known += (known.empty() ? "" : ", ") + n;
      c.Fail("unknown value \"" + j.get<std::string>() + "\" (one of: " + known + ")");
    }
    if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() < static_cast<long long>(names.size())) {
      v = static_cast<E>(j.get<int>());
      return;
    }
    c.Fail("expected the name of a value, found " + JsonKind(j));
  }
  static Json Write(E v) {
    const auto& names = EnumNames<E>::Get();
    const auto i = static_cast<std::size_t>(v);
    return i < names.size() ? Json(names[i]) : Json(static_cast<long long>(v));
  }
};

/// Reads a fixed-size array of numbers, for vectors and colours.
void ReadNumbers(float* out, std::size_t minCount, std::size_t maxCount, const Json& j, ReadContext& c);

template <>
struct Codec<Vector2> {
  static void Read(Vector2& v, const Json& j, ReadContext& c) { ReadNumbers(&v.x, 2, 2, j, c); }
  static Json Write(Vector2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct Codec<Vector3> {
  static void Read(Vector3& v, const Json& j, ReadContext& c) {
    float f[3] = {0, 0, 0};
    ReadNumbers(f, 2, 3, j, c);
    v = {f[0], f[1], f[2]};
  }
  static Json Write(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct Codec<Vector4> {
  static void Read(Vector4& v, const Json& j, ReadContext& c) { ReadNumbers(&v.x, 4, 4, j, c); }
  static Json Write(Vector4 v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
/// Rotations are written as Euler angles in degrees; four numbers read as a quaternion.
template <>
struct Codec<Quaternion> {
  static void Read(Quaternion& q, const Json& j, ReadContext& c);
  static Json Write(Quaternion q);
};
/// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct Codec<Color> {
  static void Read(Color& v, const Json& j, ReadContext& c);
  static Json Write(Color v);
};
template <>
struct Codec<Rect> {
  static void Read(Rect& v, const Json& j, ReadContext& c) { ReadNumbers(&v.x, 4, 4, j, c); }
  static Json Write(Rect v) { return Json::array({v.x, v.y, v.width, v.height}); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& v, const Json& j, ReadContext& c) {
    if (!j.is_array()) c.Fail("expected a list, found " + JsonKind(j));
    v.clear();
    v.resize(j.size());
    const std::string field = c.field;
    for (std::size_t i = 0; i < j.size(); ++i) {
      c.field = field + "[" + std::to_string(i) + "]";
      ReadValue(v[i], j[i], c);
    }
    c.field = field;
  }
  static Json Write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(WriteValue(e));
    return out;
  }
};

/// std::vector<bool> hands out proxies, not bool&, so it reads item by item.
template <>
struct Codec<std::vector<bool>> {
  static void Read(std::vector<bool>& v, const Json& j, ReadContext& c) {
    if (!j.is_array()) c.Fail("expected a list, found " + JsonKind(j));
    v.assign(j.size(), false);
    const std::string field = c.field;
    for (std::size_t i = 0; i < j.size(); ++i) {
      c.field = field + "[" + std::to_string(i) + "]";
      bool flag = false;
      ReadValue(flag, j[i], c);
      v[i] = flag;
    }
    c.field = field;
  }
  static Json Write(const std::vector<bool>& v) {
    Json out = Json::array();
    for (bool flag : v) out.push_back(flag);
    return out;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& v, const Json& j, ReadContext& c) {
    if (j.is_null()) { v.reset(); return; }
    v.emplace();
    ReadValue(*v, j, c);
  }
  static Json Write(const std::optional<T>& v) { return v ? WriteValue(*v) : Json(nullptr); }
};

/// Finds the target of a reference on `object`: the object itself, its transform, or a component.
template <class T>
T* SelectTarget(GameObject& object, std::string_view componentType);

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Json& j, ReadContext& c) {
    ref.Reset();
    if (j.is_null()) return;
    if (!j.is_string()) c.Fail("expected a reference path or null, found " + JsonKind(j));
    if (!c.references) c.Fail("references are not allowed here");
    Ref<T>* target = &ref;
    c.references->push_back({j.get<std::string>(), {{}, c.objectPath, c.component, c.field, nullptr},
                             [target](GameObject& o, std::string_view type) {
                               T* found = SelectTarget<T>(o, type);
                               target->Reset(found);
                               return found != nullptr;
                             },
                             TypeNameOf()});
  }
  static Json Write(const Ref<T>& ref) {
    T* target = ref.Get();
    if (!target) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return target->Path();
    else if constexpr (std::is_same_v<T, Transform>) return target->gameObject().Path();
    else return target->gameObject().Path() + "#" + target->Type().name;
  }
  static std::string TypeNameOf() {
    if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
    else if constexpr (std::is_same_v<T, Transform>) return "Transform";
    else if constexpr (std::is_same_v<T, Component>) return "Component";
    else {
      const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
      return info ? info->name : typeid(T).name();
    }
  }
};

template <class T>
T* SelectTarget(GameObject& object, std::string_view componentType) {
  if constexpr (std::is_same_v<T, GameObject>) return componentType.empty() ? &object : nullptr;
  else if constexpr (std::is_same_v<T, Transform>) return componentType.empty() ? &object.transform : nullptr;
  else if (componentType.empty()) return object.GetComponent<T>();
  else return dynamic_cast<T*>(object.GetComponent(componentType));
}

// ---- Type builders --------------------------------------------------------------------------

void ReportBadArgument(const std::string& handler);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F, class Owner>
  TypeBuilder& Field(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields.push_back({std::move(name),
                            [member](void* owner, const Json& j, ReadContext& c) { ReadValue(Self(owner)->*member, j, c); },
                            [member](const void* owner) { return WriteValue(Self(owner)->*member); }});
    return *this;
  }

  /// A handler reachable by name: no argument, or one argument taken from the message.
  template <class R, class Owner, class... Args>
  TypeBuilder& Method(std::string name, R (Owner::*method)(Args...)) {
    static_assert(sizeof...(Args) <= 1, "handlers take at most one argument");
    static_assert(std::is_base_of_v<Component, T>, "only components have handlers");
    std::string label = info_.name + "." + name;
    info_.methods.push_back({std::move(name), [method, label](Component& self, const MessageArg& arg) {
                               T& typed = static_cast<T&>(self);
                               if constexpr (sizeof...(Args) == 0) {
                                 (void)arg;
                                 (typed.*method)();
                               } else {
                                 using A = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
                                 if (auto* value = std::get_if<A>(&arg)) (typed.*method)(*value);
                                 else ReportBadArgument(label);
                               }
                             }});
    return *this;
  }

 private:
  static T* Self(void* p) {
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(static_cast<Component*>(p));
    else return static_cast<T*>(p);
  }
  static const T* Self(const void* p) {
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<const T*>(static_cast<const Component*>(p));
    else return static_cast<const T*>(p);
  }
  TypeInfo& info_;
};

template <class T>
TypeInfo& RegisterType(std::string name, std::optional<std::type_index> baseType) {
  TypeInfo& info = TypeRegistry::Instance().Add(std::move(name), typeid(T));
  info.baseType = baseType;
  if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Component>(new T()); };
  if constexpr (std::is_base_of_v<Component, T>) info.unusedHooks = UnusedFrameHooks<T>();
  return info;
}

/// A type with no reflected base (the form ENGINE_COMPONENT_NAMED(T, "Name", nullptr) uses).
template <class T>
TypeInfo& RegisterType(std::string name, std::nullptr_t) {
  return RegisterType<T>(std::move(name), std::optional<std::type_index>{});
}

/// Registers T through the description its .cpp gives (ENGINE_COMPONENT and the like); throws
/// std::logic_error when a type of that name is registered already.
template <class T>
void Register() {
  DescribeReflected(ReflectedTag<T>{});
}

template <class T>
[[nodiscard]] const TypeInfo& TypeOf() {
  const TypeInfo* info = TypeRegistry::Instance().Find(typeid(T));
  if (!info) throw std::logic_error(std::string("type not reflected: ") + typeid(T).name());
  return *info;
}

/// Reflected plain records read as JSON objects of their fields.
template <class T>
struct Codec<T, std::enable_if_t<IsReflectedRecord<T>::value>> {
  static void Read(T& v, const Json& j, ReadContext& c);
  static Json Write(const T& v);
};

/// Reads every member of `json` into the reflected fields of `owner`; unknown members are errors.
void ReadFields(const TypeInfo& type, void* owner, const Json& json, ReadContext& context,
                std::initializer_list<std::string_view> reservedKeys = {});
/// Writes every reflected field of `owner` as one JSON object.
[[nodiscard]] Json WriteFields(const TypeInfo& type, const void* owner);

template <class T>
void Codec<T, std::enable_if_t<IsReflectedRecord<T>::value>>::Read(T& v, const Json& j, ReadContext& c) {
  if (!j.is_object()) c.Fail("expected an object, found " + JsonKind(j));
  ReadFields(TypeOf<T>(), &v, j, c);
}
template <class T>
Json Codec<T, std::enable_if_t<IsReflectedRecord<T>::value>>::Write(const T& v) {
  return WriteFields(TypeOf<T>(), &v);
}

}  // namespace engine

#define ENGINE_DETAIL_CAT2(a, b) a##b
#define ENGINE_DETAIL_CAT(a, b) ENGINE_DETAIL_CAT2(a, b)

/// Describes a component type, registered under its C++ name, with its fields and handlers; the
/// type's header declares it with ENGINE_REFLECTED(T).
#define ENGINE_COMPONENT(T) ENGINE_COMPONENT_NAMED(T, #T, std::nullopt)
/// The same for a component derived from another reflected one, whose fields it inherits.
#define ENGINE_COMPONENT_DERIVED(T, Base) ENGINE_COMPONENT_NAMED(T, #T, std::type_index(typeid(Base)))
#define ENGINE_COMPONENT_NAMED(T, Name, BaseType) ENGINE_DETAIL_DESCRIBE(T, Name, BaseType, )
/// Defines T's describe function: it registers T under Name, runs `after` (a statement, or
/// nothing), then the body that follows the macro, which describes T through `type`.
#define ENGINE_DETAIL_DESCRIBE(T, Name, BaseType, after)                                          \
  static void ENGINE_DETAIL_CAT(ReflectDescribe_, __LINE__)(::engine::TypeBuilder<T>& type);       \
  void DescribeReflected(::engine::ReflectedTag<T>) {                                              \
    ::engine::TypeBuilder<T> builder(::engine::RegisterType<T>(Name, BaseType));                   \
    after;                                                                                         \
    ENGINE_DETAIL_CAT(ReflectDescribe_, __LINE__)(builder);                                        \
  }                                                                                                \
  static void ENGINE_DETAIL_CAT(ReflectDescribe_, __LINE__)([[maybe_unused]] ::engine::TypeBuilder<T>& type)

/// Marks a plain record as reflected; put it in the record's header, at global scope, beside the
/// record's ENGINE_REFLECTED(T) in its namespace.
#define ENGINE_RECORD_DECLARE(T) \
  template <>                    \
  struct engine::IsReflectedRecord<T> : std::true_type {};
/// Describes a plain record's fields, in its .cpp.
#define ENGINE_RECORD(T) ENGINE_COMPONENT_NAMED(T, #T, std::nullopt)

/// Declares the value names of an enum whose values run 0, 1, 2, ... in this order.
#define ENGINE_ENUM(E, ...)                                                  \
  template <>                                                                \
  struct engine::EnumNames<E> {                                              \
    static const std::vector<std::string>& Get() {                           \
      static const std::vector<std::string> names = ::engine::SplitEnumNames(#__VA_ARGS__); \
      return names;                                                          \
    }                                                                        \
  };

namespace engine {
[[nodiscard]] std::vector<std::string> SplitEnumNames(std::string_view list);
}
