#pragma once
// Ways to run the app besides playing: a mode adds its command-line options and runs instead of the
// play loop when its options select it. A program lists the modes it offers in one table (the
// game's is app/game/GameModes.cpp) and hands it to RunCommandLine:
//
//   app::AppMode AutoplayMode() {
//     return {"autoplay",
//             [](CLI::App& cli) { cli.add_flag("--autoplay", autoplay, "Let a bot play"); },
//             [] { return autoplay; },
//             [](app::Application& application) { return RunBots(application); }};
//   }
//
// Every mode's setup step runs for every launch once the world and display exist and before the
// scene loads; its scene step runs once the main scene is loaded, before its first frame. A mode
// without `selected` only adds options that shape every launch.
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
  /// Runs for every launch after the world and display are made, before the scene loads. May be
  /// empty.
  std::function<void(Application&)> setup = {};
  /// Runs for every launch once the main scene is loaded, before its first frame; may throw
  /// std::runtime_error to stop the launch with its message. May be empty.
  std::function<void(Application&)> sceneReady = {};
};

/// A program's modes, in the order their options appear in --help.
using AppModeTable = std::vector<AppMode>;

}  // namespace app
