/*
 * Brings the parts of an intro panel in by playing their scale tweens forward one after another,
 * and withdraws them by playing tweens in reverse. Show runs the sequence as a routine whose waits
 * come from the tweens' own durations, while Hide starts its reversals together.
 */
#include "src/game/GameIntroPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/ui/Image.h"

namespace {

/// Plays the tween forward and returns how long to wait before the next one starts.
float PopIn(const engine::Ref<engine::TweenScale>& tween) {
  // A part that is not wired adds no wait, so the sequence moves straight on to the next one.
  if (!tween) return 0;
  tween->PlayForward();
  // The next tween overlaps the end of this one by 0.1 seconds: a duration of 0.5 gives a wait of
  // 0.4.
  return tween->duration - 0.1f;
}

}  // namespace

void GameIntroPanelController::Show() { StartRoutine("ShowRoutine", ShowRoutine()); }

engine::Routine GameIntroPanelController::ShowRoutine() {
  co_await engine::WaitForSeconds(0.4f);
  co_await engine::WaitForSeconds(PopIn(faceBubbleTween));
  co_await engine::WaitForSeconds(PopIn(faceTween));
  co_await engine::WaitForSeconds(PopIn(talkBubbleTween));
  // The returned waits are dropped, so both buttons pop in together.
  PopIn(buttonTween);
  PopIn(buttonTween2);
}

void GameIntroPanelController::Hide() {
  if (panelImage) panelImage->raycastTarget = false;
  for (const auto* tween : {&faceBubbleTween, &faceTween, &talkBubbleTween, &buttonTween})
    if (*tween) (*tween)->PlayReverse();
}

ENGINE_COMPONENT(GameIntroPanelController) {
  type.Field("faceBubbleTween", &GameIntroPanelController::faceBubbleTween)
      .Field("faceTween", &GameIntroPanelController::faceTween)
      .Field("talkBubbleTween", &GameIntroPanelController::talkBubbleTween)
      .Field("buttonTween", &GameIntroPanelController::buttonTween)
      .Field("buttonTween2", &GameIntroPanelController::buttonTween2)
      .Field("panelImage", &GameIntroPanelController::panelImage);
  type.Method("Show", &GameIntroPanelController::Show).Method("Hide", &GameIntroPanelController::Hide);
}
