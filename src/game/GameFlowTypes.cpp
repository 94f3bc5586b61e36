/*
 * Hands the game flow's component types to the engine's reflection in one call, so a new type
 * needs both its include and a line here.
 */
#include "src/game/GameFlowTypes.h"

#include "engine/core/Reflection.h"
#include "src/game/CountdownTicks.h"
#include "src/game/FadeController.h"
#include "src/game/GameIntroPanelController.h"
#include "src/game/GameManager.h"
#include "src/game/GamePanel.h"
#include "src/game/ImageRandomizer.h"
#include "src/game/IntroText.h"
#include "src/game/OnStreamingLevelLoaded.h"
#include "src/game/PauseKey.h"
#include "src/game/ShuffleChildren.h"
#include "src/game/SoundSettings.h"
#include "src/game/TempGameOverPanel.h"
#include "src/game/TimeScaler.h"

void RegisterGameFlowTypes() {
  engine::Register<TempGameOverPanel>();
  engine::Register<ImageRandomizer>();
  engine::Register<TimeScaler>();
  engine::Register<PauseKey>();
  engine::Register<ShuffleChildren>();
  // No include bears this name: the type arrives through one of the other headers, so removing a
  // seemingly unneeded include can break this line.
  engine::Register<ButtonRandomizer>();
  engine::Register<GameManager>();
  engine::Register<GameIntroPanelController>();
  engine::Register<GamePanel>();
  engine::Register<FadeController>();
  engine::Register<IntroText>();
  engine::Register<OnStreamingLevelLoaded>();
  engine::Register<CountdownTicks>();
  engine::Register<SoundSettings>();
}
