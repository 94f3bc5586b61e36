#pragma once
// Hard hats: a hat drops towards a worker; stop it over the head.
#include "src/minigames/RandomTargetMeterGame.h"

/// The stop game of the falling hard hats, played at `animationSpeedParameter`; `baseLengthOfHats`
/// is the first clip's length at that speed.
class PPEHardhatGame : public RandomTargetMeterGame {
 public:
  engine::Ref<engine::Animator> hatAnimator;
  float baseLengthOfHats = 0;
  float animationSpeedParameter = 0.75f;

 protected:
  /// Replaces `baseLengthOfHats` by the first clip's length over `animationSpeedParameter`.
  void Awake() override;
  [[nodiscard]] engine::Ref<engine::Animator>& targetAnimator() override { return hatAnimator; }
  [[nodiscard]] float baseLength() const override { return baseLengthOfHats; }
  [[nodiscard]] float baseSpeed() const override { return animationSpeedParameter; }
};
ENGINE_REFLECTED(PPEHardhatGame);
