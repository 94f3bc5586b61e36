#pragma once
// A map that passes through JSON as two parallel lists, "keys" and "vals".
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <vector>

namespace Quorvell::Net {

/// A map kept beside its key and value lists; only the lists are written to JSON.
template <class K, class V>
class SerializableDictionay {
 public:
  std::map<K, V> dict;
  std::vector<K> keys;
  std::vector<V> vals;

  SerializableDictionay() = default;
  explicit SerializableDictionay(const std::map<K, V>& d) {
    for (const auto& [key, value] : d) {
      dict.emplace(key, value);
      keys.push_back(key);
      vals.push_back(value);
    }
  }

  /// Refreshes the lists from the map.
  void OnBeforeSerialize() {
    keys.clear();
    vals.clear();
    for (const auto& [key, value] : dict) {
      keys.push_back(key);
      vals.push_back(value);
    }
  }
  /// Adds the listed pairs to the map, up to the shorter list's length.
  void OnAfterDeserialize() {
    const size_t count = std::min(keys.size(), vals.size());
    for (size_t i = 0; i < count; ++i) dict.emplace(keys[i], vals[i]);
  }

  /// {"keys": [...], "vals": [...]} after refreshing the lists.
  [[nodiscard]] nlohmann::ordered_json ToJson() {
    OnBeforeSerialize();
    return {{"keys", keys}, {"vals", vals}};
  }
  /// Reads the lists from `json` (members missing or of the wrong type read as empty) and rebuilds the map.
  static SerializableDictionay FromJson(const nlohmann::json& json) {
    SerializableDictionay result;
    auto list = [&](const char* name, auto& out) {
      if (!json.is_object() || !json.contains(name) || !json[name].is_array()) return;
      for (const auto& item : json[name]) {
        try {
          out.push_back(item.template get<typename std::decay_t<decltype(out)>::value_type>());
        } catch (const nlohmann::json::exception&) {
          return;  // a list of another type ends at the first foreign item
        }
      }
    };
    list("keys", result.keys);
    list("vals", result.vals);
    result.OnAfterDeserialize();
    return result;
  }
};

}  // namespace Quorvell::Net
