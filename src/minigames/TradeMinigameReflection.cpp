// Scene-file names of the trade minigames and their helpers.
#include "engine/core/Reflection.h"
#include "src/minigames/BarrelPlacingGame.h"
#include "src/minigames/CofferdamGame.h"
#include "src/minigames/CranePlaceGame.h"
#include "src/minigames/ExcavatorMinigame.h"
#include "src/minigames/HammerTimeScript.h"
#include "src/minigames/HandSignalingGame.h"
#include "src/minigames/HarnessHeroGame.h"
#include "src/minigames/LaserLevelGame.h"
#include "src/minigames/LinePaintingGame.h"
#include "src/minigames/MeterFollower.h"
#include "src/minigames/PPEHardhatGame.h"
#include "src/minigames/RebarSolo.h"
#include "src/minigames/WeldingGame.h"
#include "src/minigames/WoodFramingGame.h"

// Registers the trade minigames and one helper for reflection, tying the names used in scene files
// to C++ members. The classes follow their kinds: held meters, drawn targets, stepped meters and
// ordered taps, with each shared parent registered ahead of the games built on it. The strings are
// the contract with the scenes: a member can be renamed in C++ as long as its string stays, while
// a changed string no longer matches the scenes that use it. This first block adds no fields and
// serves as the named parent of the three games after it.
ENGINE_COMPONENT_DERIVED(HoldAnimatedMeterGame, MeterBasedMinigame) {}

ENGINE_COMPONENT_DERIVED(CofferdamGame, HoldAnimatedMeterGame) { type.Field("animator", &CofferdamGame::animator); }

ENGINE_COMPONENT_DERIVED(CranePlaceGame, HoldAnimatedMeterGame) {
  type.Field("craneAnimator", &CranePlaceGame::craneAnimator);
}

ENGINE_COMPONENT_DERIVED(ExcavatorMinigame, HoldAnimatedMeterGame) {
  type.Field("excavatorAnimation", &ExcavatorMinigame::excavatorAnimation);
}

// The two lists are read as pairs: a play draws one state together with its target meter position,
// so entries must be added, removed and reordered in both alike.
ENGINE_COMPONENT_DERIVED(RandomTargetMeterGame, MeterBasedMinigame) {
  type.Field("animations", &RandomTargetMeterGame::animations)
      .Field("animationTargets", &RandomTargetMeterGame::animationTargets);
}

// The parent holds no animator of its own and asks each variant for one through targetAnimator(),
// so animator fields are registered per game.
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

// Registered at the stepping parent because both games below divide their meter by it. A scene
// value below 1 is logged and raised to 1 in Awake.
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

// A plain helper and not a minigame, hence the macro without a parent class.
ENGINE_COMPONENT(MeterFollower) {
  type.Field("slider", &MeterFollower::slider)
      .Field("from", &MeterFollower::from)
      .Field("to", &MeterFollower::to)
      .Field("fromAngle", &MeterFollower::fromAngle)
      .Field("toAngle", &MeterFollower::toAngle)
      .Field("toScale", &MeterFollower::toScale);
}

ENGINE_COMPONENT_DERIVED(LinePaintingGame, OrderedTapsMinigame) {
  type.Field("linePaintingAnimator", &LinePaintingGame::linePaintingAnimator);
  // A Method entry lets a scene call the function by name, so this string has to match the scene's
  // binding.
  type.Method("ButtonClicked", &LinePaintingGame::ButtonClicked);
}

// worldPoints pairs by index with the inherited buttons; with five points and four buttons the
// fifth point is left out.
ENGINE_COMPONENT_DERIVED(WeldingGame, OrderedTapsMinigame) {
  type.Field("weldingAnimator", &WeldingGame::weldingAnimator)
      .Field("worldPoints", &WeldingGame::worldPoints)
      .Field("canvas", &WeldingGame::canvas);
  type.Method("SetButtons", &WeldingGame::SetButtons);
}

// spliceTieAnim is overwritten at each start with the drawn tie, so a scene value lasts only until
// the first play. The inputs that count are the three ties, the two bars and the three button
// sets; the snap and figure-eight ties share crossBars.
ENGINE_COMPONENT_DERIVED(RebarSolo, OrderedTapsMinigame) {
  type.Field("spliceTieAnim", &RebarSolo::spliceTieAnim)
      .Field("stAnim", &RebarSolo::stAnim)
      .Field("snapAnim", &RebarSolo::snapAnim)
      .Field("figure8Anim", &RebarSolo::figure8Anim)
      .Field("straightBar", &RebarSolo::straightBar)
      .Field("crossBars", &RebarSolo::crossBars)
      .Field("spliceButtons", &RebarSolo::spliceButtons)
      .Field("snapButtons", &RebarSolo::snapButtons)
      .Field("figure8Buttons", &RebarSolo::figure8Buttons);
}

ENGINE_COMPONENT_DERIVED(BarrelPlacingGame, OrderedTapsMinigame) {
  type.Field("planTween", &BarrelPlacingGame::planTween)
      .Field("showPlanDuration", &BarrelPlacingGame::showPlanDuration)
      .Field("timerTween", &BarrelPlacingGame::timerTween)
      .Field("timerScaleTween", &BarrelPlacingGame::timerScaleTween)
      .Field("timerFillImage", &BarrelPlacingGame::timerFillImage)
      .Field("barrelRenderers", &BarrelPlacingGame::barrelRenderers)
      .Field("translucentMat", &BarrelPlacingGame::translucentMat)
      .Field("originalMats", &BarrelPlacingGame::originalMats)
      .Field("plans", &BarrelPlacingGame::plans)
      .Field("planImage", &BarrelPlacingGame::planImage)
      .Field("buttonSets", &BarrelPlacingGame::buttonSets)
      .Field("buttonsSet1", &BarrelPlacingGame::buttonsSet1)
      .Field("buttonsSet2", &BarrelPlacingGame::buttonsSet2)
      .Field("buttonsSet3", &BarrelPlacingGame::buttonsSet3);
  // The only function of this game that the block exposes by name; all its other entries are
  // fields.
  type.Method("StartButtonHit", &BarrelPlacingGame::StartButtonHit);
}

// Only fields are registered here, so this block gives scenes no function of the game to call.
ENGINE_COMPONENT_DERIVED(HarnessHeroGame, OrderedTapsMinigame) {
  type.Field("characterAnimator", &HarnessHeroGame::characterAnimator)
      .Field("baseAnimationDuration", &HarnessHeroGame::baseAnimationDuration)
      .Field("legRProblems", &HarnessHeroGame::legRProblems)
      .Field("legLProblems", &HarnessHeroGame::legLProblems)
      .Field("chestProblems", &HarnessHeroGame::chestProblems)
      .Field("legRCorrect", &HarnessHeroGame::legRCorrect)
      .Field("legLCorrect", &HarnessHeroGame::legLCorrect)
      .Field("chestCorrect", &HarnessHeroGame::chestCorrect)
      .Field("beltCorrect", &HarnessHeroGame::beltCorrect)
      .Field("beltLoose", &HarnessHeroGame::beltLoose)
      .Field("allObjects", &HarnessHeroGame::allObjects)
      .Field("numProblemsInLevel", &HarnessHeroGame::numProblemsInLevel);
}
