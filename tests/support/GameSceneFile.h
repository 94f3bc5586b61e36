#pragma once
// The game scene as the scene set-up ships it, read as JSON, for tests of what the set-up wires.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace bt::testing {

/// The packaged game scene.
[[nodiscard]] inline nlohmann::json GameSceneFile() {
  std::ifstream scene(engine::Resources::DefaultRoot() / "Scenes" / "Game.json");
  return nlohmann::json::parse(scene);
}

/// Every component of `type` on `object` and below it, in scene order.
inline void CollectComponents(const nlohmann::json& object, const std::string& type, std::vector<nlohmann::json>& into) {
  for (const auto& component : object.value("components", nlohmann::json::array()))
    if (component.value("type", "") == type) into.push_back(component);
  for (const auto& child : object.value("children", nlohmann::json::array())) CollectComponents(child, type, into);
}

/// Every component of `type` in the packaged game scene.
[[nodiscard]] inline std::vector<nlohmann::json> GameSceneComponents(const std::string& type) {
  std::vector<nlohmann::json> found;
  const nlohmann::json scene = GameSceneFile();
  for (const auto& object : scene.at("objects")) CollectComponents(object, type, found);
  return found;
}

}  // namespace bt::testing
