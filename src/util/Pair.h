#pragma once
// Pair: a record of two public fields, One and Two.
#include <nlohmann/json.hpp>

#include "engine/core/Reflection.h"

/// Two values; Pair<T> holds two of the same type.
template <class T1, class T2 = T1>
struct Pair {
  T1 One{};
  T2 Two{};

  Pair() = default;
  Pair(T1 one, T2 two) : One(std::move(one)), Two(std::move(two)) {}
  bool operator==(const Pair&) const = default;
};

/// As JSON: {"One": ..., "Two": ...}.
template <class T1, class T2>
void to_json(nlohmann::json& json, const Pair<T1, T2>& pair) {
  json = nlohmann::json{{"One", pair.One}, {"Two", pair.Two}};
}
template <class T1, class T2>
void from_json(const nlohmann::json& json, Pair<T1, T2>& pair) {
  json.at("One").get_to(pair.One);
  json.at("Two").get_to(pair.Two);
}

/// Pairs in scene files: {"One": ..., "Two": ...}, both members required.
template <class T1, class T2>
struct engine::Codec<Pair<T1, T2>> {
  static void Read(Pair<T1, T2>& pair, const Json& json, ReadContext& context) {
    if (!json.is_object()) context.Fail("expected an object with One and Two, found " + JsonKind(json));
    for (const auto& [key, value] : json.items())
      if (key != "One" && key != "Two") context.Fail("unknown member \"" + key + "\" of a pair");
    if (!json.contains("One") || !json.contains("Two")) context.Fail("a pair needs both One and Two");
    const std::string field = context.field;
    context.field = field + ".One";
    ReadValue(pair.One, json["One"], context);
    context.field = field + ".Two";
    ReadValue(pair.Two, json["Two"], context);
    context.field = field;
  }
  static Json Write(const Pair<T1, T2>& pair) { return Json{{"One", WriteValue(pair.One)}, {"Two", WriteValue(pair.Two)}}; }
};

namespace Quorvell::Venmark {
using ::Pair;
}  // namespace Quorvell::Venmark
