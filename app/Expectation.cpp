/*
 * Reads a field of a game object as JSON and compares it with an expected value. ReadObjectField
 * turns the named component into one JSON value and walks into it a dot at a time;
 * ParseExpectedValue gives the other side; Compare applies the operator. Mistakes in a path or
 * operator throw with a message meant for the script's writer, while a comparison that does not
 * hold just returns false.
 */
#include "app/Expectation.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/JsonReader.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneFile.h"

namespace app {
namespace {

using Json = nlohmann::json;
// An absolute margin, whatever the size of the numbers: 0.5 and 0.50005 count as equal, 1000 and
// 1000.001 do not. It lets a float field match a decimal such as 0.1, which it cannot hold
// exactly.
constexpr double tolerance = 1e-4;

Json TransformJson(const engine::Transform& t) {
  Json out = {{"localPosition", engine::WriteValue(t.localPosition)},
              {"position", engine::WriteValue(t.position())},
              {"localRotation", engine::WriteValue(t.localRotation)},
              {"localEulerAngles", engine::WriteValue(t.localEulerAngles())},
              {"localScale", engine::WriteValue(t.localScale)}};
  // Objects without a rect get no "rect" member, so asking for it fails with the list of fields
  // that do exist.
  if (t.rect)
    out["rect"] = {{"anchorMin", engine::WriteValue(t.rect->anchorMin)},
                   {"anchorMax", engine::WriteValue(t.rect->anchorMax)},
                   {"pivot", engine::WriteValue(t.rect->pivot)},
                   {"sizeDelta", engine::WriteValue(t.rect->sizeDelta)},
                   {"anchoredPosition", engine::WriteValue(t.rect->anchoredPosition)}};
  return out;
}

// "GameObject" and "Transform" are answered here before the component lookup, which handles the
// other type names.
Json ComponentJson(const engine::GameObject& object, const std::string& type) {
  if (type == "GameObject")
    return {{"active", object.activeSelf()}, {"activeInHierarchy", object.ActiveInHierarchy()}, {"name", object.name},
            {"tag", object.tag}, {"path", object.Path()}};
  if (type == "Transform") return TransformJson(object.transform);
  const engine::Component* component = object.GetComponent(type);
  if (!component) throw std::runtime_error(object.Path() + " has no component " + type);
  return engine::DumpComponent(*component);
}

/// One step into a JSON value: a member by name, a list item by number or by x, y, z, w.
const Json& Member(const Json& value, const std::string& key, const std::string& where) {
  if (value.is_object()) {
    auto it = value.find(key);
    if (it == value.end()) {
      std::string known;
      for (const auto& [name, v] : value.items()) known += (known.empty() ? "" : ", ") + name;
      throw std::runtime_error(where + " has no field '" + key + "' (fields: " + known + ")");
    }
    return *it;
  }
  if (value.is_array()) {
    // Starts out of range, so a key that is neither a known letter nor a number ends in the error
    // below. In a list of three, "z" gives 2 and is found, while "w" gives 3 and is refused.
    std::size_t index = value.size();
    if (key == "x" || key == "r") index = 0;
    else if (key == "y" || key == "g") index = 1;
    else if (key == "z" || key == "b") index = 2;
    else if (key == "w" || key == "a") index = 3;
    else if (!key.empty() && key.find_first_not_of("0123456789") == std::string::npos) index = std::stoul(key);
    if (index >= value.size()) throw std::runtime_error(where + " has no item '" + key + "'");
    return value[index];
  }
  throw std::runtime_error(where + " is " + engine::JsonKind(value) + ", which has no '" + key + "'");
}

bool NearlyEqual(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= tolerance;
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!NearlyEqual(a[i], b[i])) return false;
    return true;
  }
  // Expected text that looks like a number was parsed as one, so a label "12" is compared with the
  // dump of 12. The dump of 1.50 is 1.5, so a label "1.50" is matched by writing the value in
  // quotes.
  if (a.is_string() && !b.is_string()) return a.get<std::string>() == b.dump();
  return a == b;
}

}  // namespace

Json ReadObjectField(const engine::GameObject& object, std::string_view componentField) {
  // Only the first dot parts the component from the field: "Transform.position.x" gives type
  // "Transform" and rest "position.x", and the loop then takes "position" and "x" in turn.
  const auto dot = componentField.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == componentField.size())
    throw std::runtime_error("expected COMPONENT.FIELD, found '" + std::string(componentField) + "'");
  const std::string type(componentField.substr(0, dot));
  Json value = ComponentJson(object, type);
  std::string where = object.Path() + " " + type;
  std::string_view rest = componentField.substr(dot + 1);
  while (!rest.empty()) {
    const auto next = rest.find('.');
    const std::string key(rest.substr(0, next));
    // Copied out first, because Member returns a reference into `value`, which the next line
    // overwrites.
    Json inner = Member(value, key, where);
    value = std::move(inner);
    where += "." + key;
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  }
  return value;
}

Json ParseExpectedValue(std::string_view text) {
  engine::Result<nlohmann::json> read = engine::ReadJson(text);
  // So true is a boolean, 3 a number and a bare word a string; "3" in quotes stays a string.
  return read.ok() ? std::move(*read) : Json(std::string(text));
}

bool Compare(const Json& actual, std::string_view op, const Json& expected) {
  if (op == "==") return NearlyEqual(actual, expected);
  if (op == "!=") return !NearlyEqual(actual, expected);
  if (op == "contains") {
    if (actual.is_string()) {
      // A number is searched for by its digits, so `contains 5` holds for the text "Level 5".
      const std::string needle = expected.is_string() ? expected.get<std::string>() : expected.dump();
      return actual.get<std::string>().find(needle) != std::string::npos;
    }
    if (actual.is_array()) {
      for (const auto& item : actual)
        if (NearlyEqual(item, expected)) return true;
      return false;
    }
    throw std::runtime_error("'contains' needs a text or a list, found " + engine::JsonKind(actual));
  }
  if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    if (!actual.is_number() || !expected.is_number())
      throw std::runtime_error("'" + std::string(op) + "' compares numbers, found " + engine::JsonKind(actual) + " and " +
                               engine::JsonKind(expected));
    // The margin widens only <= and >=. With 1.00005 against 1, both <= and > hold.
    const double a = actual.get<double>(), b = expected.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b + tolerance;
    if (op == ">") return a > b;
    return a >= b - tolerance;
  }
  throw std::runtime_error("unknown operator '" + std::string(op) + "' (one of ==, !=, <, <=, >, >=, contains)");
}

}  // namespace app
