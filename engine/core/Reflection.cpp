/*
 * Keeps the table of reflected types and moves their fields to and from JSON. Types are added by
 * static initialisers; later a lookup by name or C++ type gives a TypeInfo, whose field functions
 * do the reading and writing on an untyped owner pointer. ReadContext travels along with a read
 * and is updated on the way, so that a failure deep inside a value can name its file, object and
 * field. Lookups that follow base types must wait until those bases are registered.
 */
#include "engine/core/Reflection.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

std::string ReadContext::Where() const {
  std::string where = file.empty() ? "<input>" : file;
  if (!objectPath.empty()) where += ": object '" + objectPath + "'";
  if (!component.empty()) where += ", component " + component;
  if (!field.empty()) where += ", field '" + field + "'";
  return where;
}

// Leaves by exception, so code after a failed check can rely on the check having held.
void ReadContext::Fail(std::string_view what) const { throw SceneError(Where() + ": " + std::string(what)); }

std::string JsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "the number " + j.dump();
    case Json::value_t::string: return "the string " + j.dump();
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unreadable value";
  }
}

// Searches from the derived type up, so a derived field hides a base field of the same name. The
// pointer leads into the `fields` vector and may dangle if a field is added later.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const auto& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

bool TypeInfo::IsA(std::string_view typeName) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t->name == typeName) return true;
  return false;
}

// Visits the base first, the reverse of FindField's order. In WriteFields a derived field
// therefore overwrites a base field of the same name, which agrees with what FindField picks.
void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
  if (const TypeInfo* b = Base()) b->ForEachField(visit);
  for (const auto& f : fields) visit(f);
}

const TypeInfo* TypeInfo::Base() const {
  // The answer is cached after the first successful lookup. A type without a base returns null; a
  // base that is named but not registered is an error.
  if (!base_ && baseType) {
    base_ = TypeRegistry::Instance().Find(*baseType);
    if (!base_) throw std::logic_error("base type of " + name + " is not reflected");
  }
  return base_;
}

TypeRegistry& TypeRegistry::Instance() {
  // Never torn down: types are described from static initialisers of many libraries, and their
  // descriptions must stay valid for anything that runs during the process's own teardown.
  static auto* registry = new TypeRegistry();
  return *registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
  if (byName_.count(name)) throw std::logic_error("type reflected twice: " + name);
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->cppType = type;
  // The reference is taken before `info` is moved into the map. It stays valid because the map
  // owns the TypeInfo through a pointer, and byType_ only borrows that address.
  TypeInfo& result = *info;
  byType_[type] = &result;
  byName_.emplace(std::move(name), std::move(info));
  return result;
}

// `out` must have room for maxCount floats. Places beyond the end of the list are left alone, so
// callers fill in defaults first, such as an alpha of 1.
void ReadNumbers(float* out, std::size_t minCount, std::size_t maxCount, const Json& j, ReadContext& c) {
  const std::string expected = minCount == maxCount ? std::to_string(minCount) + " numbers"
                                                    : std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers";
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) c.Fail("expected a list of " + expected + ", found " + JsonKind(j));
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) c.Fail("expected a list of " + expected + ", item " + std::to_string(i) + " is " + JsonKind(j[i]));
    out[i] = j[i].get<float>();
  }
}

void Codec<Quaternion>::Read(Quaternion& q, const Json& j, ReadContext& c) {
  float f[4] = {0, 0, 0, 0};
  ReadNumbers(f, 3, 4, j, c);
  q = j.size() == 3 ? Quaternion::Euler({f[0], f[1], f[2]}) : Quaternion{f[0], f[1], f[2], f[3]};
}

Json Codec<Quaternion>::Write(Quaternion q) {
  const Vector3 e = q.EulerAngles();
  // Rounds to three decimals to hide float noise from the conversion: 89.99999 is written as 90.
  auto tidy = [](float d) { return std::round(d * 1000.0f) / 1000.0f; };
  return Json::array({tidy(e.x), tidy(e.y), tidy(e.z)});
}

void Codec<Color>::Read(Color& v, const Json& j, ReadContext& c) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is checked because sscanf ignores whatever follows its last match. "#ff8000"
    // gives 255, 128 and 0 with alpha left at 255, so the colour is about (1, 0.502, 0, 1).
    const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                    (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
    if (!ok) c.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\", found " + JsonKind(j));
    v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  float f[4] = {1, 1, 1, 1};
  ReadNumbers(f, 3, 4, j, c);
  v = {f[0], f[1], f[2], f[3]};
}

Json Codec<Color>::Write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }

// Fields that `json` doesn't mention keep their values. For a component, `owner` must be a
// Component pointer turned into void*, since the field functions cast back through Component, also
// for fields of a base type.
void ReadFields(const TypeInfo& type, void* owner, const Json& json, ReadContext& context,
                std::initializer_list<std::string_view> reservedKeys) {
  for (const auto& [key, value] : json.items()) {
    bool reserved = false;
    for (std::string_view r : reservedKeys) reserved = reserved || key == r;
    if (reserved) continue;
    const FieldInfo* field = type.FindField(key);
    // Set before the check for null, so that the error for an unknown field names the key.
    context.field = key;
    if (!field) {
      std::string known;
      type.ForEachField([&](const FieldInfo& f) { known += (known.empty() ? "" : ", ") + f.name; });
      context.Fail("unknown field of " + type.name + (known.empty() ? " (it has none)" : " (fields: " + known + ")"));
    }
    field->read(owner, value, context);
  }
  // Keeps a later error from blaming the last field read.
  context.field.clear();
}

Json WriteFields(const TypeInfo& type, const void* owner) {
  Json out = Json::object();
  type.ForEachField([&](const FieldInfo& f) { out[f.name] = f.write(owner); });
  return out;
}

void ReportBadArgument(const std::string& handler) {
  Log::Error("Message " + handler + " received an argument of the wrong kind");
}

// Turns the text of ENGINE_ENUM's arguments into names whose index is the enum value: "Low, High"
// gives Low at 0 and High at 1. A trailing comma adds no name.
std::vector<std::string> SplitEnumNames(std::string_view list) {
  std::vector<std::string> names;
  std::string current;
  for (char ch : list) {
    if (ch == ',') {
      names.push_back(current);
      current.clear();
    } else if (ch != ' ' && ch != '\n' && ch != '\t') {
      current += ch;
    }
  }
  if (!current.empty()) names.push_back(current);
  return names;
}

}  // namespace engine
