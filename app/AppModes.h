#pragma once
// Ways to run the app besides playing, added by libraries: a mode adds its command-line options and
// runs instead of the play loop when its options select it. Register from a static initialiser in
// the library's own source file:
//
//   static const bool autoplayRegistered = app::RegisterAppMode({
//       "autoplay",
//       [](CLI::App& cli) { cli.add_flag("--autoplay", autoplay, "Let a bot play"); },
//       [] { return autoplay; },
//       [](app::Application& application) { return RunBots(application); }});
//
// Setup hooks run for every mode once the world and display exist and before the scene loads;
// scene hooks run once the main scene is loaded, before its first frame. A mode without `selected`
// only adds options that shape every launch.
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"
#include "engine/services/Services.h"

namespace app {

class Application;

struct AppMode {
  std::string name;
  /// Declares the mode's options; called before the command line is parsed.
  std::function<void(CLI::App&)> addOptions;
  /// Whether the parsed command line chose this mode.
  std::function<bool()> selected;
  /// Runs the mode once the scene is loaded; returns the process's exit code.
  std::function<int(Application&)> run;
  /// When the mode is chosen: adjusts the services (data folder, seed) before they are first set
  /// up, so that a mode can keep off the player's data folder entirely. May be empty.
  std::function<void(engine::ServicesConfig&)> prepareServices = {};
  /// Checks the parsed command line, before any service starts; returns what is wrong with it, or
  /// "" when nothing is. May be empty.
  std::function<std::string(const AppOptions&)> check = {};
};

/// Adds a mode; returns true so it can initialise a static flag.
bool RegisterAppMode(AppMode mode);
[[nodiscard]] const std::vector<AppMode>& AppModes();

/// Adds a step run for every launch after the world and display are made, before the scene loads.
bool AddSetupHook(std::function<void(Application&)> hook);
[[nodiscard]] const std::vector<std::function<void(Application&)>>& SetupHooks();

/// Adds a step run for every launch once the main scene is loaded, before its first frame; it may
/// throw std::runtime_error to stop the launch with its message.
bool AddSceneHook(std::function<void(Application&)> hook);
[[nodiscard]] const std::vector<std::function<void(Application&)>>& SceneHooks();

}  // namespace app
