// The "--minigame NAME" option of the bridgetrades command: the run plays that one template again
// and again, in a window, headless, under a script or with the bot.
#include "app/autoplay/MinigameOption.h"

#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

#include "app/Application.h"
#include "engine/core/Resources.h"
#include "src/game/GameManager.h"

namespace {

std::string onlyMinigame;

// A plain template name only: the option never reaches outside the templates folder.
std::string CheckTemplateName(const std::string& name) {
  static const std::regex plainName("[A-Za-z0-9_]+");
  if (!std::regex_match(name, plainName)) return "expected a minigame name such as CraneLift, found '" + name + "'";
  return {};
}

// After parsing, once the assets folder is known (--assets may follow --minigame).
std::string CheckTemplateExists(const app::AppOptions&) {
  if (onlyMinigame.empty()) return {};
  const auto file = engine::Resources::DefaultRoot() / "Minigames" / (onlyMinigame + ".json");
  if (!std::filesystem::is_regular_file(file))
    return "--minigame: no minigame template '" + onlyMinigame + "' in " + file.parent_path().string();
  return {};
}

void AddOptions(CLI::App& cli) {
  cli.add_option("--minigame", onlyMinigame, "Play only this minigame template, again and again")
      ->type_name("NAME")
      ->check(CheckTemplateName, "NAME");
}

void RestrictRun(app::Application&) {
  if (onlyMinigame.empty()) return;
  if (!GameManager::instance)
    throw std::runtime_error("--minigame " + onlyMinigame + ": the scene has no game manager (use the game scene)");
  GameManager::instance->allMinigameNames = {onlyMinigame};
}

}  // namespace

namespace app {

AppMode MinigameOption() {
  AppMode option{"minigame", AddOptions, nullptr, nullptr, {}, CheckTemplateExists};
  option.sceneReady = RestrictRun;
  return option;
}

}  // namespace app
