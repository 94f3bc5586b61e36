#pragma once
// Drives the game in one world from its start button to the end scene, run after run: it taps
// the start (or restart) button, gives each minigame to a bot, and records what happened.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/RandomGenerator.h"
#include "src/autoplay/Autoplay.h"
#include "src/autoplay/Finger.h"
#include "src/autoplay/MinigameBot.h"
#include "src/autoplay/RunReport.h"

class GameManager;
class ScorePanelController;

namespace autoplay {

class Autopilot {
 public:
  /// Game seconds per frame: fine enough to stop a meter inside its zone.
  static constexpr float kFrameSeconds = 1.0f / 30;
  /// A run still going after this much game time has stalled.
  static constexpr double kRunLimitSeconds = 3600;

  Autopilot(engine::World& world, const AutoplayOptions& options);

  /// Plays run number `run` (from 1) at `skill` to its end scene; `onMinigame` hears of each
  /// finished minigame. The first run in the world starts from the start button, later ones restart.
  RunRecord PlayRun(int run, float skill, const std::function<void(const MinigameRecord&)>& onMinigame);

 private:
  struct Pending {
    MinigameRecord record;
    engine::Ref<MiniGameBase> minigame;
    std::array<int, 5> rawBefore{};
  };

  void Frame();
  void TapStartButton();
  void Observe(RunRecord& record, const std::function<void(const MinigameRecord&)>& onMinigame);
  void Finish(Pending& pending, RunRecord& record, const std::function<void(const MinigameRecord&)>& onMinigame);
  [[nodiscard]] std::string LatestResultType();
  [[nodiscard]] bool RunOver() const;

  engine::World& world_;
  AutoplayOptions options_;
  float skill_ = 0;
  int runsPlayed_ = 0;
  engine::RandomGenerator random_;
  Finger finger_;
  engine::LogCapture log_;
  std::string lastResultType_;
  std::unique_ptr<MinigameBot> bot_;
  engine::Ref<MiniGameBase> botFor_;
  engine::Ref<MiniGameBase> recorded_;  // the minigame whose result is recorded
  std::optional<Pending> pending_;
  bool started_ = false;
  double nextStartTap_ = 0;
};

}  // namespace autoplay
