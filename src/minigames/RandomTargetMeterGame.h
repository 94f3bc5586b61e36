#pragma once
// The stop games whose animation runs by itself towards one of several targets: each play draws a
// state and its target meter position, the meter and animation run together, and a press freezes
// both.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "src/minigames/MeterBasedMinigame.h"

/// A stop-mode meter game with a drawn target, tied to one animator.
class RandomTargetMeterGame : public MeterBasedMinigame {
 public:
  std::vector<std::string> animations;
  std::vector<float> animationTargets;

  /// Times the meter, draws the target, starts the meter kind, then plays the drawn state after the
  /// start delay.
  void StartMinigame() override;
  /// Judges the meter, then freezes the animation.
  void ButtonPressed(int buttonNumber) override;
  /// The meter kind's reset, then the animation back to "Start".
  void ResetGame() override;
  [[nodiscard]] int currentAnimation() const { return currentAnimation_; }

 protected:
  /// The variant's animator field.
  [[nodiscard]] virtual engine::Ref<engine::Animator>& targetAnimator() = 0;
  /// Seconds of one meter run at D = 1.
  [[nodiscard]] virtual float baseLength() const = 0;
  /// The animation's playback speed at D = 1.
  [[nodiscard]] virtual float baseSpeed() const { return 1; }
  /// Called when the drawn state begins, before it plays.
  virtual void BeforeDrawnState() {}

 private:
  engine::Routine playDrawnState();
  int currentAnimation_ = 0;
};
ENGINE_REFLECTED(RandomTargetMeterGame);
