/*
 * Turns the command line into AppOptions and global settings, then starts the services and hands
 * control to a chosen mode, a script or plain play. Texts that need checking are parsed into local
 * strings first and converted by the Read functions, which throw UsageError. Everything that can
 * be wrong with the command line is settled before the services are configured, so a bad one ends
 * with exit code 2 and no world made. The order of the later steps matters, since each relies on
 * settings put in force by the ones before.
 */
#include "app/CommandLine.h"

#include <exception>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/AppModes.h"
#include "app/AssetsFolder.h"
#include "app/Application.h"
#include "app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include "engine/services/Services.h"
#include "src/net/DeploymentSettings.h"
#include "src/net/EmbeddedBackend.h"

namespace app {
namespace {

/// A bad setting found after parsing: reported like a parse error, with exit code 2.
struct UsageError {
  std::string message;
};

void ReadSize(const std::string& text, AppOptions& options) {
  // The whole text must match, so "1280x720px" is refused. Five digits at most keep std::stoi in
  // range; the limits below then refuse sizes such as 99999x720.
  static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) throw UsageError{"--size: expected WIDTHxHEIGHT such as 1280x720, found '" + text + "'"};
  const int w = std::stoi(m[1]), h = std::stoi(m[2]);
  if (w < 16 || h < 16 || w > 16384 || h > 16384)
    throw UsageError{"--size: width and height must be between 16 and 16384, found '" + text + "'"};
  options.width = w;
  options.height = h;
}

// Sets either speedMax or a speed factor. "2" gives speed 2, while "2x" fails because stof uses
// only one of its two characters. What stof cannot read makes it throw, and that falls through to
// the same usage error.
void ReadSpeed(const std::string& text, AppOptions& options) {
  if (text == "max") {
    options.speedMax = true;
    return;
  }
  try {
    std::size_t used = 0;
    const float speed = std::stof(text, &used);
    if (used == text.size() && speed > 0 && speed <= 1000) {
      options.speed = speed;
      // An explicit number must undo the full speed that headless runs get before this is called.
      options.speedMax = false;
      return;
    }
  } catch (const std::exception&) {
  }
  throw UsageError{"--speed: expected 'max' or a number above 0 (1 is real time), found '" + text + "'"};
}

void ReadLogLevel(const std::string& text, AppOptions& options) {
  const engine::Result<engine::LogLevel> level = engine::Log::ParseLevel(text);
  if (!level) throw UsageError{"--log-level: " + level.error()};
  options.logLevel = *level;
}

/// Deployment settings go to the account layer; a bad file stops start-up with the reason.
void ApplyConfig(const std::string& file) {
  auto settings = Quorvell::Net::DeploymentSettings::Load(file);
  if (!settings) throw UsageError{"--config: " + settings.error()};
  settings->Apply();
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, const AppModeTable& modes) {
  AppOptions options;
  std::string size, speed, logLevel, seed, assets, logFile;
  CLI::App cli{"Bridge Trades: a rapid run of construction minigames.", "bridgetrades"};
  cli.set_version_flag("--version", std::string("bridgetrades ") + BT_VERSION);
  cli.footer("Exit status: 0 when the game or its script ended well, 1 when a script's check or the game failed, 2 on a "
             "bad command line.");
  cli.add_flag("--headless", options.headless, "Run without a window, drawing into an offscreen picture");
  cli.add_flag("--audio", options.audio,
               "Play sound when headless too, one frame's worth per frame (SDL_AUDIODRIVER=disk records it)");
  cli.add_option("--size", size, "Screen size as WIDTHxHEIGHT (default 1280x720)")->type_name("WxH");
  cli.add_option("--seed", options.seed, "Random seed, for a reproducible run")->type_name("N");
  cli.add_option("--data-dir", options.dataDir, "Folder for settings and saved data")->type_name("DIR");
  cli.add_option("--config", options.configFile, "Deployment settings (JSON)")->type_name("FILE");
  cli.add_option("--script", options.script, "Automation script to run, or - for standard input")->type_name("FILE|-");
  cli.add_option("--speed", speed, "Headless: 'max' (default) or game speed against real time; window: game speed")
      ->type_name("max|N");
  cli.add_option("--log-level", logLevel, "debug, info, warning or error (default info)")->type_name("LEVEL");
  cli.add_option("--assets", assets, std::string("Folder of the game's assets (default: found beside the program; also ") +
                                         kAssetsVariable + ")")
      ->type_name("DIR")
      ->envname(kAssetsVariable);
  cli.add_option("--log-file", logFile, "Write the log to the end of FILE instead of standard error")->type_name("FILE");
  cli.add_option("--scene", options.scene, "Scene resource to start with (default: Scenes/Game, else Scenes/Sample)")
      ->type_name("RESOURCE");
  // Must come before the parse, which knows only the options added by then.
  for (const auto& mode : modes)
    if (mode.addOptions) mode.addOptions(cli);

  try {
    cli.parse(argc, argv);
    try {
      engine::Resources::SetDefaultRoot(FindAssetsFolder(assets));
    } catch (const std::runtime_error& e) {
      // Text in `assets`, from the option or its environment variable, means the user named the
      // folder, so the mistake is a usage error. With nothing named, the search itself failed, and
      // that exits with 1.
      if (!assets.empty()) throw UsageError{"--assets: " + std::string(e.what())};
      std::cerr << "bridgetrades: " << e.what() << "\n";
      return 1;
    }
    if (!size.empty()) ReadSize(size, options);
    // The default for headless runs, set before --speed is read so that a given speed can override
    // it.
    options.speedMax = options.headless;
    if (!speed.empty()) ReadSpeed(speed, options);
    if (!logLevel.empty()) ReadLogLevel(logLevel, options);
    // The checks see size, speed and log level already converted. They run before the log file is
    // opened, so a command line they refuse does not get that far.
    for (const AppMode& mode : modes)
      if (mode.check)
        if (std::string wrong = mode.check(options); !wrong.empty()) throw UsageError{std::move(wrong)};
    if (!logFile.empty())
      if (const engine::Result<void> printing = engine::Log::PrintToFile(logFile); !printing)
        throw UsageError{"--log-file: " + printing.error()};
    if (!options.configFile.empty()) ApplyConfig(options.configFile);
  } catch (const CLI::Success& e) {
    // --help and --version arrive here as exceptions. Success derives from ParseError in CLI11, so
    // this handler has to stand before the next one or they would be reported as mistakes.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "bridgetrades: " << e.what() << "\nRun with --help for the options.\n";
    return 2;
  } catch (const UsageError& e) {
    std::cerr << "bridgetrades: " << e.message << "\nRun with --help for the options.\n";
    return 2;
  }

  // The script is part of the command line: a missing one stops the run before any service starts.
  std::vector<std::string> script;
  if (!options.script.empty()) {
    try {
      script = ScriptDriver::ReadLines(options.script);
    } catch (const std::exception& e) {
      std::cerr << "bridgetrades: " << e.what() << "\n";
      return 2;
    }
  }

  engine::Log::SetPrintLevel(options.logLevel);
  // The command line's data folder and seed go in first, so the chosen mode's changes to them win.
  // All of it has to be in place before ConfigureServices.
  engine::ServicesConfig services;
  if (!options.dataDir.empty()) services.dataFolder = options.dataDir;
  services.seed = options.seed;
  for (const AppMode& mode : modes)
    if (mode.prepareServices && mode.selected()) mode.prepareServices(services);
  engine::ConfigureServices(services);
  // The game plays on without accounts; sign-ins then fail with the overlay's own messages.
  auto backendFailed = [](const std::string& why) {
    std::cerr << "bridgetrades: the local account backend did not start: " + why + "\n";
  };
  // Declared before the application, so it is destroyed after it and the backend outlives the
  // world on every return below.
  std::unique_ptr<Quorvell::Net::EmbeddedBackend> localBackend;
  try {
    localBackend = Quorvell::Net::EmbeddedBackend::StartUnlessConfigured(backendFailed);
  } catch (const std::exception& e) {
    backendFailed(e.what());
  }

  InstallStopSignals();
  Application application(options, modes);
  try {
    application.Start();
  } catch (const std::exception& e) {
    std::cerr << "bridgetrades: " << e.what() << "\n";
    return 1;
  }
  // The first selected mode in table order runs alone: later modes and any --script are then
  // passed over. Modes without `selected` are skipped.
  for (const auto& mode : modes)
    if (mode.selected && mode.selected()) return mode.run(application);
  if (!options.script.empty()) {
    // Set before the driver runs its first frame. The scene is already loaded by now, so a
    // script's first line can find its objects.
    application.display().captureFrames = true;
    ScriptDriver driver(application, options.script == "-" ? "<stdin>" : options.script, std::move(script));
    return driver.Run();
  }
  return application.Play();
}

}  // namespace app
