#pragma once
// A world with a headless screen, the packaged minigame templates and a finger and keyboard to play
// them with; time is stepped by hand.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "engine/ui/UILayout.h"
#include "src/minigames/MiniGameBase.h"

/// Every minigame template under the assets' "Minigames/" folder, by name, sorted.
inline std::vector<std::string> AllTemplateNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::DefaultRoot() / "Minigames"))
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// The lowest difficulty the game scene lets a run reach.
inline float DifficultyFloor() {
  std::ifstream scene(engine::Resources::DefaultRoot() / "Scenes" / "Game.json");
  const auto json = nlohmann::json::parse(scene);
  for (const auto& object : json.at("objects"))
    for (const auto& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "GameManager") return component.at("minimumDifficultyLevel").get<float>();
  ADD_FAILURE() << "the game scene has no GameManager";
  return 1;
}

class MinigameFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  // No display is opened: the screen is the configured 1280x720 and nothing is drawn, except by
  // the screenshot tests, which open one.
  MinigameFixture() {
    engine::Screen::SetSize(1280, 720);
  }

  /// An instance of the template "Minigames/<name>" as the game manager makes one.
  template <class Kind = MiniGameBase>
  Kind& Load(const std::string& name) {
    auto source = world.Service<engine::Resources>().LoadTemplate("Minigames/" + name);
    engine::GameObject& root = engine::Instantiate(world, *source);
    auto* kind = root.GetComponent<Kind>();
    EXPECT_NE(kind, nullptr) << name << " has no minigame component of the wanted kind";
    return *kind;
  }

  /// The template "Minigames/<name>" with `edit` applied to its JSON before it is made.
  template <class Kind, class Edit>
  Kind& LoadEdited(const std::string& name, Edit edit) {
    auto source = *world.Service<engine::Resources>().LoadTemplate("Minigames/" + name);
    edit(source.root);
    auto* kind = engine::Instantiate(world, source).GetComponent<Kind>();
    EXPECT_NE(kind, nullptr) << name << " has no minigame component of the wanted kind";
    return *kind;
  }

  /// Activates and starts a loaded minigame, then lets its start delay pass.
  void Begin(MiniGameBase& minigame) {
    Step(2 * kFrame);  // creation frames, as between the manager's load and its start
    minigame.ActivateGame();
    minigame.StartMinigame();
    StepUntil([&] { return !minigame.dontAllowInteraction; }, minigame.delayToStartTimer + 1);
  }

  void Step(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
  }
  /// Steps frames until `done` holds; fails the test after `limit` seconds.
  template <class Done>
  void StepUntil(Done done, float limit = 10) {
    for (float t = 0; !done(); t += kFrame) {
      if (t > limit) {
        ADD_FAILURE() << "condition not reached in " << limit << " s";
        return;
      }
      world.Step(kFrame);
    }
  }

  [[nodiscard]] engine::Vector2 CentreOf(const std::string& path) {
    engine::GameObject* object = world.FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    auto rect = object ? engine::ScreenRectOf(*object) : std::nullopt;
    EXPECT_TRUE(rect.has_value()) << path << " has no place on the screen";
    return rect ? engine::Vector2{rect->x + rect->width / 2, rect->y + rect->height / 2} : engine::Vector2{};
  }
  void Press(const std::string& path) {
    input().InjectTouch(0, engine::TouchPhase::Began, CentreOf(path));
    world.Step(kFrame);
  }
  void Release(const std::string& path) {
    input().InjectTouch(0, engine::TouchPhase::Ended, CentreOf(path));
    world.Step(kFrame);
  }
  void Tap(const std::string& path) {
    Press(path);
    Release(path);
  }
  void KeyDown(const std::string& key) {
    input().InjectKey(engine::KeyFromName(key), true);
    world.Step(kFrame);
  }
  void KeyUp(const std::string& key) {
    input().InjectKey(engine::KeyFromName(key), false);
    world.Step(kFrame);
  }

  engine::Input& input() { return world.Service<engine::Input>(); }

  engine::ScopedTestServices services{7};
  engine::World world;
  engine::LogCapture log;
};
