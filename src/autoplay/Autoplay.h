#pragma once
// Plays whole runs of the game with a bot that taps and presses keys like a player, and reports
// every minigame and every run.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

namespace engine {
class World;
}

namespace autoplay {

struct RunRecord;

/// What `bridgetrades --headless --autoplay` was asked for.
struct AutoplayOptions {
  int runs = 1;
  /// Chance that the bot means to win a minigame; otherwise it fails in one of the ways a
  /// player does (too early, too late, a wrong button, or running out of time).
  float skill = 0.9f;
  /// Several skills, played one after another with `runs` runs each; when empty, `skill` alone.
  std::vector<float> skills;
  std::uint64_t seed = 1;
  /// One JSON object per run instead of text lines.
  bool json = false;
  /// Asked every frame; true stops the run in progress (an interrupt).
  std::function<bool()> stopRequested;
  /// Hears of every finished run, as `--json` prints it.
  std::function<void(const RunRecord&)> onRun;
  /// Steps the world by one bot frame of the given seconds in its place (a benchmark timing
  /// every frame of whole runs); empty: `world.Step(seconds)`.
  std::function<void(float seconds)> stepWorld;
};

/// Plays `options.runs` runs at each skill in `world`, which holds the loaded game scene: the first
/// from the start button, each next one from the end scene's restart button. Writes a line per minigame
/// and a summary per run (or one JSON object per run) to `out`. Returns the process exit code:
/// 0; 1 when a run could not be played to its end; 130 when `stopRequested` stopped it.
int RunAutoplay(engine::World& world, const AutoplayOptions& options, std::ostream& out);

}  // namespace autoplay
