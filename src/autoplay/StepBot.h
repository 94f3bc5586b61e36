#pragma once
// Plays a stepping meter game: taps the step button (or Space) one step at a time, waiting for each
// step to end, and taps the release control (or Return) once the meter stands where the plan wants.
#include "src/autoplay/MinigameBot.h"
#include "src/minigames/SteppingMeterGame.h"

namespace autoplay {

class StepBot : public MinigameBot {
 public:
  StepBot(SteppingMeterGame& minigame, engine::RandomGenerator& random, Finger& finger, float skill);

 protected:
  void Prepare(bool meanToWin) override;
  void Play(float deltaTime) override;
  [[nodiscard]] MiniGameBase& minigame() const override { return minigame_; }

 private:
  /// Taps the step button; false when it could not.
  bool Step();
  /// Taps the release control.
  void Release();
  /// Lifts whatever went down last frame.
  void LiftPending();

  SteppingMeterGame& minigame_;
  bool useKeys_ = false;
  engine::Key pendingKey_ = engine::Key::None;
  bool fingerDown_ = false;
  int settleFrames_ = 0;  // frames to wait before reading the step's state
  bool released_ = false;
};

}  // namespace autoplay
