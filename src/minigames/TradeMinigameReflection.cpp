// Scene-file names of the trade minigames built on the meter kind.
#include "engine/core/Reflection.h"
#include "src/minigames/CofferdamGame.h"
#include "src/minigames/CranePlaceGame.h"
#include "src/minigames/ExcavatorMinigame.h"
#include "src/minigames/HammerTimeScript.h"
#include "src/minigames/HandSignalingGame.h"
#include "src/minigames/LaserLevelGame.h"
#include "src/minigames/MeterFollower.h"
#include "src/minigames/PPEHardhatGame.h"
#include "src/minigames/WoodFramingGame.h"

ENGINE_COMPONENT_DERIVED(HoldAnimatedMeterGame, MeterBasedMinigame) {}

ENGINE_COMPONENT_DERIVED(CofferdamGame, HoldAnimatedMeterGame) { type.Field("animator", &CofferdamGame::animator); }

ENGINE_COMPONENT_DERIVED(CranePlaceGame, HoldAnimatedMeterGame) {
  type.Field("craneAnimator", &CranePlaceGame::craneAnimator);
}

ENGINE_COMPONENT_DERIVED(ExcavatorMinigame, HoldAnimatedMeterGame) {
  type.Field("excavatorAnimation", &ExcavatorMinigame::excavatorAnimation);
}

ENGINE_COMPONENT_DERIVED(RandomTargetMeterGame, MeterBasedMinigame) {
  type.Field("animations", &RandomTargetMeterGame::animations)
      .Field("animationTargets", &RandomTargetMeterGame::animationTargets);
}

ENGINE_COMPONENT_DERIVED(LaserLevelGame, RandomTargetMeterGame) {
  type.Field("dotAnimator", &LaserLevelGame::dotAnimator).Field("baseLengthOfAnim", &LaserLevelGame::baseLengthOfAnim);
}

ENGINE_COMPONENT_DERIVED(PPEHardhatGame, RandomTargetMeterGame) {
  type.Field("hatAnimator", &PPEHardhatGame::hatAnimator)
      .Field("baseLengthOfHats", &PPEHardhatGame::baseLengthOfHats)
      .Field("animationSpeedParameter", &PPEHardhatGame::animationSpeedParameter);
}

ENGINE_COMPONENT_DERIVED(WoodFramingGame, MeterBasedMinigame) {
  type.Field("driverAnimators", &WoodFramingGame::driverAnimators)
      .Field("screwAnimators", &WoodFramingGame::screwAnimators);
}

ENGINE_COMPONENT_DERIVED(SteppingMeterGame, MeterBasedMinigame) {
  type.Field("numPresses", &SteppingMeterGame::numPresses);
}

ENGINE_COMPONENT_DERIVED(HammerTimeScript, SteppingMeterGame) {
  type.Field("hammerAnimator", &HammerTimeScript::hammerAnimator);
}

ENGINE_COMPONENT_DERIVED(HandSignalingGame, SteppingMeterGame) {
  type.Field("characterAnimator", &HandSignalingGame::characterAnimator)
      .Field("craneAnimator", &HandSignalingGame::craneAnimator);
}

ENGINE_COMPONENT(MeterFollower) {
  type.Field("slider", &MeterFollower::slider).Field("from", &MeterFollower::from).Field("to", &MeterFollower::to);
}
