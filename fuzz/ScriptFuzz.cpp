// libFuzzer target: automation scripts ("--script") run against the sample scene, headless.
#include <cstdlib>
#include <sstream>

#include "app/Application.h"
#include "app/ScriptDriver.h"
#include "app/game/GameTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

/// Scripts that ask for a long run or write files are what they say, not faults: they are skipped.
bool Harmless(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command == "screenshot") return false;
    if (command == "wait-until") return false;  // may take its whole minute of wall time
    if ((command == "wait" || command == "frames") && std::strtod(argument.c_str(), nullptr) > 60) return false;
  }
  return true;
}

}  // namespace

// Once, before the first input: the game's types, as the game registers them at start-up.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  app::RegisterGameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static app::Application* application = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::AppOptions options;
    options.headless = true;
    options.speedMax = true;
    options.scene = "Scenes/Sample";
    options.dataDir = (bt::fuzz::ScratchFolder() / "data").string();
    options.logLevel = engine::LogLevel::Error;
    auto* made = new app::Application(options);  // lives for the whole process
    made->Start();
    return made;
  }();
  std::vector<std::string> lines;
  std::istringstream in{std::string(bt::fuzz::AsText(data, size))};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (!Harmless(lines)) return 0;
  app::ScriptDriver driver(*application, "fuzz-script", std::move(lines));
  // Either the script runs or it stops at a line with a message; nothing else may happen.
  if (driver.Run() != 0 && (!driver.failure() || driver.failure()->message.empty())) std::abort();
  return 0;
}
