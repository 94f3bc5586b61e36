/*
 * Hands the minigames' types to the engine's reflection one after another: the shared bases, the
 * trade games, and the helper components and records beside them. A type takes part through its
 * Register line; including its header only makes the name known here, so a new type needs both.
 * The function returns nothing and keeps no state of its own, so its whole effect lies in the
 * engine's registry.
 */
#include "src/minigames/MinigameTypes.h"

#include "engine/core/Reflection.h"
#include "src/minigames/ActionSounds.h"
#include "src/minigames/ArrowKeyPointer.h"
#include "src/minigames/BarrelPlacingGame.h"
#include "src/minigames/CanvasFollowsCamera.h"
#include "src/minigames/CofferdamGame.h"
#include "src/minigames/CranePlaceGame.h"
#include "src/minigames/EraseMiniGame.h"
#include "src/minigames/ErasePartOfTexture.h"
#include "src/minigames/ExcavatorMinigame.h"
#include "src/minigames/HammerTimeScript.h"
#include "src/minigames/HandSignalingGame.h"
#include "src/minigames/HarnessHeroGame.h"
#include "src/minigames/HoldAnimatedMeterGame.h"
#include "src/minigames/ImAComputerGame.h"
#include "src/minigames/KeyboardButtons.h"
#include "src/minigames/LaserLevelGame.h"
#include "src/minigames/LinePaintingGame.h"
#include "src/minigames/MathsMinigame.h"
#include "src/minigames/MetalFormingGame.h"
#include "src/minigames/MeterBasedMinigame.h"
#include "src/minigames/MeterButton.h"
#include "src/minigames/MeterFollower.h"
#include "src/minigames/MiniGameBase.h"
#include "src/minigames/OrderedButtonBase.h"
#include "src/minigames/OrderedTapsMinigame.h"
#include "src/minigames/PPEHardhatGame.h"
#include "src/minigames/PlansDrawingGame.h"
#include "src/minigames/PlansPuzzleGame.h"
#include "src/minigames/RandomTargetMeterGame.h"
#include "src/minigames/RebarSolo.h"
#include "src/minigames/RebarTyingGame.h"
#include "src/minigames/ResultOnStage.h"
#include "src/minigames/ShufflePlaces.h"
#include "src/minigames/SmoothingTile.h"
#include "src/minigames/SteppingMeterGame.h"
#include "src/minigames/TouchCollider.h"
#include "src/minigames/WeldingGame.h"
#include "src/minigames/WinWhenCleared.h"
#include "src/minigames/WipingMiniGame.h"
#include "src/minigames/WireFrameCD.h"
#include "src/minigames/WoodFramingGame.h"

void RegisterMinigameTypes() {
  engine::Register<ArrowKeyPointer>();
  engine::Register<ActionSound>();
  engine::Register<ActionSounds>();
  engine::Register<ImAComputerGame>();
  engine::Register<PuzzlePiece>();
  engine::Register<PlansPuzzleGame>();
  engine::Register<WinWhenCleared>();
  engine::Register<WipingMiniGame>();
  engine::Register<HoldAnimatedMeterGame>();
  engine::Register<CofferdamGame>();
  engine::Register<CranePlaceGame>();
  engine::Register<ExcavatorMinigame>();
  engine::Register<RandomTargetMeterGame>();
  engine::Register<LaserLevelGame>();
  // PPEHardhatGame derives from RandomTargetMeterGame, registered just above, and supplies its own
  // animator, base length and base speed through overrides.
  engine::Register<PPEHardhatGame>();
  engine::Register<WoodFramingGame>();
  engine::Register<SteppingMeterGame>();
  engine::Register<HammerTimeScript>();
  engine::Register<HandSignalingGame>();
  // This is not a game but a component that poses its object by a slider's value. It holds its own
  // slider reference and needs no minigame class to work.
  engine::Register<MeterFollower>();
  engine::Register<LinePaintingGame>();
  engine::Register<WeldingGame>();
  engine::Register<RebarSolo>();
  engine::Register<BarrelPlacingGame>();
  engine::Register<HarnessHeroGame>();
  engine::Register<EraseMiniGame>();
  engine::Register<SmoothingTile>();
  engine::Register<RebarTyingGame>();
  engine::Register<TouchCollider>();
  // From here to CanvasFollowsCamera the nine lines keep the order of the blocks in
  // MinigameReflection.cpp, with each base ahead of the types derived from it. Keep the two in
  // step when adding a type there.
  engine::Register<MiniGameBase>();
  engine::Register<MeterBasedMinigame>();
  engine::Register<OrderedButtonBase>();
  // The buttons list of OrderedTapsMinigame refers to the base type, so a scene may mix plain
  // buttons with this linked kind.
  engine::Register<OrderedButton>();
  engine::Register<OrderedTapsMinigame>();
  engine::Register<MeterButton>();
  // KeyBinding is a record, yet it goes through the same Register call as the components.
  engine::Register<KeyBinding>();
  engine::Register<KeyboardButtons>();
  engine::Register<CanvasFollowsCamera>();
  engine::Register<PlansDrawingGame>();
  engine::Register<ResultOnStage>();
  engine::Register<ShufflePlaces>();
  engine::Register<ErasePartOfTexture>();
  engine::Register<MetalFormingGame>();
  engine::Register<MathAnswer>();
  engine::Register<MathQuestion>();
  engine::Register<MathButton>();
  engine::Register<MathsMinigame>();
  engine::Register<WireFrameCD>();
}
