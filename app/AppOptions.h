#pragma once
// What the command line asked the app to do.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace app {

struct AppOptions {
  bool headless = false;
  bool audio = false;      // headless runs are silent unless asked for sound
  int width = 1280;
  int height = 720;
  std::optional<std::uint64_t> seed;
  std::string dataDir;     // empty: the default data folder
  std::string configFile;  // deployment settings (JSON); empty: none
  std::string script;      // automation script file, "-" for standard input; empty: play
  bool speedMax = false;   // headless frames as fast as possible
  float speed = 1;         // otherwise game speed against real time
  engine::LogLevel logLevel = engine::LogLevel::Info;
  std::string scene;       // resource path; empty: the main scene
};

}  // namespace app
