#include "src/autoplay/Autopilot.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/game/GameManager.h"
#include "engine/toolkit/TweenTransform.h"
#include "src/scoring/ScoreDisplayElement.h"
#include "src/scoring/ScorePanelController.h"

namespace autoplay {

namespace {

GameManager& Manager() {
  GameManager* manager = GameManager::instance.Get();
  if (!manager) throw std::runtime_error("the scene has no GameManager");
  return *manager;
}

ScorePanelController& Score() {
  ScorePanelController* score = Manager().scorePanelController.Get();
  if (!score) throw std::runtime_error("the GameManager has no score panel");
  return *score;
}

std::array<int, 5> RawScores(ScorePanelController& score) {
  std::array<int, 5> raw{};
  for (int j = 0; j < 5; ++j) raw[static_cast<std::size_t>(j)] = score.ScoreOf(static_cast<Jobs>(j)).rawScore;
  return raw;
}

/// A button calling `method` that a tap at its centre would reach now.
engine::Button* TappableButton(engine::World& world, std::string_view method) {
  for (engine::Button* b : world.FindObjectsOfType<engine::Button>()) {
    bool calls = false;
    for (const auto& call : b->onClick.calls) calls = calls || call.method == method;
    if (!calls || !b->interactable || !b->isActiveAndEnabled()) continue;
    if (Finger::Reaches(b->gameObject())) return b;
  }
  return nullptr;
}

Jobs JobOfLastStrike(ScorePanelController& score) {
  const std::size_t k = static_cast<std::size_t>(score.currentStrike - 1);
  if (score.currentStrike < 1 || k >= score.strikeTransformTweens.size()) return Jobs::None;
  const engine::TweenTransform* flight = score.strikeTransformTweens[k].Get();
  const engine::Transform* start = flight ? flight->from.Get() : nullptr;
  for (int j = 0; start && j < 5; ++j)
    if (const ScoreDisplayElement* element = score.ElementOf(static_cast<Jobs>(j));
        element && (start == &element->transform() || start->IsChildOf(element->transform())))
      return static_cast<Jobs>(j);
  return Jobs::None;
}

}  // namespace

Autopilot::Autopilot(engine::World& world, const AutoplayOptions& options)
    : world_(world),
      options_(options),
      random_(options.seed * 0x9E3779B97F4A7C15ull + 1),
      finger_(world.Service<engine::Input>()) {}

void Autopilot::Frame() {
  // Template loads finish on the frame after they are ready; waiting for them keeps a seed's runs
  // the same whatever the machine's speed.
  if (world_.HasPendingAsyncWork()) world_.WaitForAsyncWork(std::chrono::milliseconds(1000));
  if (bot_) bot_->Act(kFrameSeconds);
  if (options_.stepWorld)
    options_.stepWorld(kFrameSeconds);
  else
    world_.Step(kFrameSeconds);
}

void Autopilot::TapStartButton() {
  if (engine::Time().time < nextStartTap_) return;
  engine::Button* button = runsPlayed_ > 0 ? TappableButton(world_, "RestartButton_OnClick") : nullptr;
  if (!button) button = TappableButton(world_, "StartButton_OnClick");
  if (!button) return;
  finger_.Tap(button->gameObject());
  nextStartTap_ = engine::Time().time + 2.0;  // panels slide; try again if nothing happened
}

std::string Autopilot::LatestResultType() {
  for (const engine::LogLine& line : log_.Lines())
    for (std::string_view prefix : {"Won game with: ", "Failed game with: "})
      if (line.text.rfind(prefix, 0) == 0) lastResultType_ = line.text.substr(prefix.size());
  // Only the latest result type is kept: a capture that held every line would grow with each run.
  log_.Clear();
  return lastResultType_;
}

void Autopilot::Finish(Pending& pending, RunRecord& record, const std::function<void(const MinigameRecord&)>& onMinigame) {
  ScorePanelController& score = Score();
  const auto rawAfter = RawScores(score);
  bool changed = false;
  for (int j = 0; j < 5; ++j)
    if (rawAfter[static_cast<std::size_t>(j)] != pending.rawBefore[static_cast<std::size_t>(j)]) {
      pending.record.job = static_cast<Jobs>(j);
      changed = true;
    }
  // A failure on a job at zero points changes no points; its strike mark flew from that job's bar.
  if (!changed && !pending.record.won) pending.record.job = JobOfLastStrike(score);
  pending.record.strikes = score.currentStrike;
  pending.record.totalScore = score.totalScore;
  for (int j = 0; j < 5; ++j)
    pending.record.starLevels[static_cast<std::size_t>(j)] = score.ScoreOf(static_cast<Jobs>(j)).currentStarLevel;
  record.minigames.push_back(pending.record);
  if (onMinigame) onMinigame(pending.record);
}

void Autopilot::Observe(RunRecord& record, const std::function<void(const MinigameRecord&)>& onMinigame) {
  GameManager& manager = Manager();
  MiniGameBase* current = manager.currentMinigame.Get();
  // The score has been credited once the next minigame exists, or the end scene is up.
  if (pending_ && (current != pending_->minigame.Get() || RunOver())) {
    Finish(*pending_, record, onMinigame);
    pending_.reset();
  }
  if (current && current != botFor_.Get() && current->gameActive) {
    botFor_ = current;
    bot_ = MinigameBot::For(*current, random_, skill_, finger_);
    started_ = true;
  }
  if (current && current == botFor_.Get() && current->resultReported() && recorded_.Get() != current) {
    recorded_ = current;
    Pending p;
    p.minigame = current;
    p.record.name = current->gameObject().name;
    p.record.plan = bot_ ? PlanName(bot_->plan()) : "none";
    p.record.won = current->success;
    p.record.resultType = LatestResultType();
    p.record.difficulty = Rounded(manager.currentDifficultyLevel, 4);
    p.record.timeLimit = Rounded(manager.currentGameTimeLimit(), 3);
    // The countdown bar runs from full to empty and stood still when the result came.
    if (const engine::Slider* bar = manager.gameTimerSlider.Get())
      p.record.timeShare = Rounded(1 - bar->normalizedValue(), 3);
    p.rawBefore = RawScores(Score());
    pending_ = std::move(p);
    bot_.reset();
    if (finger_.isDown()) finger_.Up();
  }
}

bool Autopilot::RunOver() const {
  GameManager& manager = Manager();
  const ScorePanelController* score = manager.scorePanelController.Get();
  // The end scene is set up, and a completed bridge stored, once the manager hands the screen from
  // the menu camera to the end scene's, a moment after showing the end scene.
  const bool endSceneSetUp = manager.nonGameCamera && !manager.nonGameCamera->enabled();
  return started_ && score && (score->gameIsOver || score->fullBridgeCreated) && manager.endSceneObject &&
         manager.endSceneObject->ActiveInHierarchy() && endSceneSetUp;
}

RunRecord Autopilot::PlayRun(int run, float skill, const std::function<void(const MinigameRecord&)>& onMinigame) {
  RunRecord record;
  record.run = run;
  record.seed = options_.seed;
  record.skill = Rounded(skill, 4);
  skill_ = skill;
  started_ = false;
  pending_.reset();
  recorded_.Reset();
  bot_.reset();
  nextStartTap_ = 0;
  const double begin = engine::Time().time;
  while (!(RunOver() && !pending_)) {
    if (options_.stopRequested && options_.stopRequested()) {
      record.endReason = "stopped";
      break;
    }
    if (engine::Time().time - begin > kRunLimitSeconds) {
      record.endReason = started_ ? "stalled: no end scene after " + std::to_string(static_cast<int>(kRunLimitSeconds)) + " s"
                                  : "stalled: no start button to tap";
      break;
    }
    if (!started_) TapStartButton();
    Frame();
    Observe(record, onMinigame);
  }
  ScorePanelController& score = Score();
  for (int j = 0; j < 5; ++j) record.starLevels[static_cast<std::size_t>(j)] = score.ScoreOf(static_cast<Jobs>(j)).currentStarLevel;
  record.strikes = score.currentStrike;
  record.totalScore = score.totalScore;
  record.bridgesCompleted = score.fullBridgeCount;
  if (record.endReason.empty()) record.endReason = score.gameIsOver ? "game over" : "bridge complete";
  record.gameSeconds = engine::Time().time - begin;
  ++runsPlayed_;
  return record;
}

}  // namespace autoplay
