#pragma once
// A bot for one minigame: it decides once whether it means to win and, if not, how it will fail,
// then plays that out frame by frame through its finger and the keyboard.
#include <memory>
#include <string>

#include "engine/services/RandomGenerator.h"
#include "src/autoplay/Finger.h"
#include "src/minigames/MiniGameBase.h"

namespace autoplay {

/// What the bot means to do in a minigame.
enum class Plan { Win, Early, Late, WrongButton, Timeout };
[[nodiscard]] std::string PlanName(Plan plan);

class MinigameBot {
 public:
  virtual ~MinigameBot() = default;
  /// The bot for `minigame`'s kind; null for a kind it cannot play (it then lets the time run out).
  [[nodiscard]] static std::unique_ptr<MinigameBot> For(MiniGameBase& minigame, engine::RandomGenerator& random,
                                                        float skill, Finger& finger);
  /// One frame of play, before the world steps; does nothing until the minigame takes input.
  void Act(float deltaTime);
  [[nodiscard]] Plan plan() const { return plan_; }

 protected:
  MinigameBot(engine::RandomGenerator& random, Finger& finger, float skill)
      : random_(random), finger_(finger), skill_(skill) {}
  /// The first frame with input allowed: choose the plan from the ones this minigame allows.
  virtual void Prepare(bool meanToWin) = 0;
  virtual void Play(float deltaTime) = 0;
  [[nodiscard]] virtual MiniGameBase& minigame() const = 0;

  /// Picks a failure among the feasible ones, or Timeout when none is.
  [[nodiscard]] Plan PickFailure(bool early, bool late, bool wrongButton);

  engine::RandomGenerator& random_;
  Finger& finger_;
  Plan plan_ = Plan::Timeout;

 private:
  float skill_;
  bool prepared_ = false;
};

}  // namespace autoplay
