// The "--autoplay" mode of the bridgetrades command.
#include "app/autoplay/AutoplayMode.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>

#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "src/autoplay/Autoplay.h"
#include "src/autoplay/RunReport.h"
#include "src/autoplay/report/ReportPage.h"

namespace {

struct ModeSettings {
  bool selected = false;
  autoplay::AutoplayOptions options;
  std::vector<float> skills;
  std::filesystem::path reportFolder;
  std::filesystem::path scratchFolder;
};
ModeSettings mode;
std::atomic<bool> interrupted{false};

void AddOptions(CLI::App& cli) {
  CLI::Option* autoplayFlag =
      cli.add_flag("--autoplay", mode.selected, "Let a bot play whole runs (with --headless) and report them");
  cli.add_option("--runs", mode.options.runs, "Autoplay: runs to play at each skill (default 1)")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->needs(autoplayFlag);
  cli.add_option("--skill", mode.skills,
                 "Autoplay: chance of winning each minigame, 0 to 1 (default 0.9); several, comma-separated, play "
                 "the runs at each")
      ->delimiter(',')
      ->check(CLI::Range(0.0, 1.0))
      ->needs(autoplayFlag);
  cli.add_option("--report", mode.reportFolder,
                 "Autoplay: write the balancing report (report.html and a CSV per table) into this folder")
      ->type_name("DIR")
      ->needs(autoplayFlag);
  cli.add_flag("--json", mode.options.json, "Autoplay: one JSON object per run instead of text lines")->needs(autoplayFlag);
}

// Before any service starts: a throwaway data folder (unless --data-dir names one), so that the
// bot never touches the player's own folder, not even to create it or to set a file aside; and
// the run's seed for every draw of the game.
void PrepareServices(engine::ServicesConfig& services) {
  services.seed = services.seed.value_or(1);
  mode.options.seed = *services.seed;
  if (!services.dataFolder.empty()) return;
  mode.scratchFolder =
      std::filesystem::temp_directory_path() / ("bridgetrades-autoplay-" + std::to_string(std::random_device{}()));
  services.dataFolder = mode.scratchFolder;
}

void PrepareWorld(app::Application& application) {
  if (!mode.selected) return;
  const app::AppOptions& options = application.options();
  // Nothing is drawn: the bot reads the game, it does not look at it.
  application.display().Close();
  if (options.logLevel != engine::LogLevel::Debug) engine::Log::SetPrintLevel(engine::LogLevel::Warning);
}

/// What the parser cannot see: --autoplay without --headless, and a skill given twice.
std::string Check(const app::AppOptions& options) {
  if (!mode.selected) return "";
  if (!options.headless) return "--autoplay needs --headless";
  for (auto skill = mode.skills.begin(); skill != mode.skills.end(); ++skill)
    if (std::find(mode.skills.begin(), skill, *skill) != skill) {
      std::ostringstream text;
      text << "--skill " << *skill << " is given twice";
      return text.str();
    }
  return "";
}

int Run(app::Application& application) {
  // The bot steps the world itself, so it listens for an interrupt itself.
  std::signal(SIGINT, [](int) { interrupted = true; });
  std::signal(SIGTERM, [](int) { interrupted = true; });
  mode.options.stopRequested = [] { return interrupted.load(); };
  mode.options.skills = mode.skills;
  // Only a report needs the records of every run; kept without one they grow with each run.
  std::vector<autoplay::RunRecord> runs;
  if (!mode.reportFolder.empty()) mode.options.onRun = [&runs](const autoplay::RunRecord& run) { runs.push_back(run); };
  int code = autoplay::RunAutoplay(application.world(), mode.options, std::cout);
  // The runs that were played are reported even when a later one stalled or was stopped.
  if (!mode.reportFolder.empty()) {
    try {
      autoplay::report::WriteReport(mode.reportFolder, autoplay::report::MakeReport(runs));
    } catch (const std::exception& e) {
      std::cerr << "bridgetrades: " << e.what() << "\n";
      if (code == 0) code = 1;
    }
  }
  if (!mode.scratchFolder.empty()) {
    std::error_code ignored;  // a folder left in the temporary area is no harm
    std::filesystem::remove_all(mode.scratchFolder, ignored);
  }
  return code;
}

}  // namespace

namespace app {

AppMode AutoplayMode() {
  AppMode autoplay{"autoplay", AddOptions, [] { return mode.selected; }, Run, PrepareServices, Check};
  autoplay.setup = PrepareWorld;
  return autoplay;
}

}  // namespace app
