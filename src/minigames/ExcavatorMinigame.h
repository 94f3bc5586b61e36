#pragma once
// Hold to keep the excavator scooping and swinging its bucket; let go in the zone.
#include "src/minigames/HoldAnimatedMeterGame.h"

/// The hold game of the excavator scooping and swinging its bucket; its animation plays "ScoopAndSwing".
class ExcavatorMinigame : public HoldAnimatedMeterGame {
 public:
  ExcavatorMinigame() : HoldAnimatedMeterGame("ScoopAndSwing", "excavatorAnimation") {}
  engine::Ref<engine::Animator> excavatorAnimation;

 protected:
  /// Measures the base length and writes it to the debug log.
  void Awake() override;
  [[nodiscard]] engine::Ref<engine::Animator>& workAnimator() override { return excavatorAnimation; }
};
ENGINE_REFLECTED(ExcavatorMinigame);
