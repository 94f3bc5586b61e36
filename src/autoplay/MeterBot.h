#pragma once
// Plays a meter game: presses (stop mode) or holds and lets go (hold mode) when the meter stands
// where the plan wants it, one meter after another.
#include "src/autoplay/MinigameBot.h"
#include "src/minigames/MeterBasedMinigame.h"

namespace autoplay {

class MeterBot : public MinigameBot {
 public:
  MeterBot(MeterBasedMinigame& minigame, engine::RandomGenerator& random, Finger& finger, float skill);

 protected:
  void Prepare(bool meanToWin) override;
  void Play(float deltaTime) override;
  [[nodiscard]] MiniGameBase& minigame() const override { return minigame_; }

 private:
  /// Where the meter should stand when the bot acts on the meter now in play.
  void AimAtCurrentMeter();
  [[nodiscard]] int FirstUsableButton() const;
  /// Presses the button (by touch when nothing covers it, or by key); false when it could not.
  bool Push(int button);
  void Let(int button);
  [[nodiscard]] bool Reached(float value, bool rising) const;

  MeterBasedMinigame& minigame_;
  int failingMeter_ = 0;  // the meter at which a failing plan fails; earlier ones are won
  bool useKeys_ = false;
  float aimLow_ = 0, aimHigh_ = 0;
  float lastValue_ = 0;
  float heldFor_ = 0;
  int heldButton_ = -1;
  int aimedMeter_ = -1;
  Plan aim_ = Plan::Win;  // what the bot does with the meter now in play
};

}  // namespace autoplay
