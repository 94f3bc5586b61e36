#pragma once
// Hold to keep the cofferdam wall lowered into the river; let go in the zone.
#include "src/minigames/HoldAnimatedMeterGame.h"

/// The hold game of the cofferdam wall lowered into the river; its animation plays "Lower".
class CofferdamGame : public HoldAnimatedMeterGame {
 public:
  CofferdamGame() : HoldAnimatedMeterGame("Lower", "animator") {}
  engine::Ref<engine::Animator> animator;

 protected:
  [[nodiscard]] engine::Ref<engine::Animator>& workAnimator() override { return animator; }
};
ENGINE_REFLECTED(CofferdamGame);
