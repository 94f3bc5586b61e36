#pragma once
// The laser level: the dot sweeps up the grade staff; stop it on the mark.
#include "src/minigames/RandomTargetMeterGame.h"

/// The stop game of the laser-level dot; `baseLengthOfAnim` is measured from the dot's first clip.
class LaserLevelGame : public RandomTargetMeterGame {
 public:
  engine::Ref<engine::Animator> dotAnimator;
  float baseLengthOfAnim = 0;

 protected:
  /// Replaces `baseLengthOfAnim` by the first clip's length.
  void Awake() override;
  [[nodiscard]] engine::Ref<engine::Animator>& targetAnimator() override { return dotAnimator; }
  [[nodiscard]] float baseLength() const override { return baseLengthOfAnim; }
  /// The dot appears as its sweep begins.
  void BeforeDrawnState() override;
};
ENGINE_REFLECTED(LaserLevelGame);
