/*
 * Fills the engine's type registry in one straight pass, with each module registering its own
 * components and records. The pass keeps no flag of having run, and an exception from one call
 * skips the modules after it while the earlier ones stay registered.
 */
#include "app/game/GameTypes.h"

#include "app/sample/SampleTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/toolkit/ToolkitTypes.h"
#include "engine/ui/UiTypes.h"
#include "src/account/AccountTypes.h"
#include "src/ads/AdTypes.h"
#include "src/game/GameFlowTypes.h"
#include "src/input/InputTypes.h"
#include "src/localization/LocalizationTypes.h"
#include "src/location/LocationTypes.h"
#include "src/minigames/MinigameTypes.h"
#include "src/net/NetTypes.h"
#include "src/overlay/OverlayTypes.h"
#include "src/scoring/ScoringTypes.h"
#include "src/tasks/TaskTypes.h"
#include "src/tween/TweenTypes.h"
#include "src/util/UtilTypes.h"

namespace app {

// In layer order: the engine, the game's own libraries, the account layer, then the app's.
void RegisterGameTypes() {
  engine::RegisterRenderTypes();
  engine::RegisterUiTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterAnimationTypes();
  engine::RegisterToolkitTypes();
  engine::RegisterAudioTypes();
  RegisterTaskTypes();
  RegisterUtilTypes();
  RegisterTweenTypes();
  RegisterInputTypes();
  RegisterLocalizationTypes();
  RegisterGameFlowTypes();
  RegisterMinigameTypes();
  RegisterScoringTypes();
  // The account layer spans two namespaces, so these calls are qualified; a new module here needs
  // its header included above and its call added.
  Quorvell::Venmark::RegisterAccountTypes();
  Quorvell::Net::RegisterNetTypes();
  Quorvell::Net::RegisterLocationTypes();
  Quorvell::Venmark::RegisterOverlayTypes();
  Quorvell::Venmark::RegisterAdTypes();
  // Comes last and adds the sample scene's SampleCrate and SampleController.
  RegisterSampleTypes();
}

}  // namespace app
