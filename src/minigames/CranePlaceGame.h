#pragma once
// Hold to keep the crane carrying its load to its place; let go in the zone.
#include "src/minigames/HoldAnimatedMeterGame.h"

/// The hold game of the crane carrying its load to its place; its animation plays "Move".
class CranePlaceGame : public HoldAnimatedMeterGame {
 public:
  CranePlaceGame() : HoldAnimatedMeterGame("Move", "craneAnimator") {}
  engine::Ref<engine::Animator> craneAnimator;

 protected:
  [[nodiscard]] engine::Ref<engine::Animator>& workAnimator() override { return craneAnimator; }
};
ENGINE_REFLECTED(CranePlaceGame);
