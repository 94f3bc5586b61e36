/*
 * Runs a tap game on one of three drawn wire ties, moving its animation on by one equal share per
 * accepted tap. StartMinigame picks the tie with its buttons and length, and a first routine winds
 * the tie back and works out the share. After that ButtonHit starts a timed stage, and the base
 * tap handling runs only once that stage ends. inAnimation_ keeps stages from overlapping.
 */
#include "src/minigames/RebarSolo.h"

#include "engine/services/Services.h"
#include "src/minigames/TradeAnimation.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void ShowTie(const engine::Ref<engine::SplineShapeAnimation>& tie, bool on) {
  if (tie) tie->gameObject().SetActive(on);
}

}  // namespace

void RebarSolo::StartMinigame() {
  OrderedTapsMinigame::StartMinigame();
  switch (engine::Random().Range(0, 3)) {
    case 0:
      ShowTie(stAnim, true);
      Show(straightBar, true);
      spliceTieAnim = stAnim;
      buttons = spliceButtons;
      animTime_ = 4;
      break;
    case 1:
      ShowTie(snapAnim, true);
      Show(crossBars, true);
      spliceTieAnim = snapAnim;
      buttons = snapButtons;
      animTime_ = 3.166667f;
      break;
    default:
      ShowTie(figure8Anim, true);
      Show(crossBars, true);
      spliceTieAnim = figure8Anim;
      buttons = figure8Buttons;
      animTime_ = 4.833333f;
  }
  StartRoutine(AnimateToBeginning());
}

engine::Routine RebarSolo::AnimateToBeginning() {
  if (spliceTieAnim) {
    spliceTieAnim->speed = 1;
    // At speed 1, the 0.1 seconds of play below carry the time from -0.1 to about 0, the tie's
    // beginning.
    spliceTieAnim->time = -0.1f;
    spliceTieAnim->playing = true;
  }
  co_await engine::WaitForSeconds(0.1f);
  const float d = TradeAnimation::Difficulty();
  if (spliceTieAnim) {
    spliceTieAnim->playing = false;
    spliceTieAnim->speed = 1 / d;
    spliceTieAnim->endTime = animTime_ / d;
  }
  // At D = 1 the 4 second tie with five buttons gives 0.8 seconds a tap; an empty set gives 0
  // instead of a division by zero.
  timeBetweenActions_ = buttons.empty() ? 0 : d * animTime_ / static_cast<float>(buttons.size());
  inAnimation_ = false;
}

void RebarSolo::ButtonHit(OrderedButtonBase& hitButton) {
  if (inAnimation_) return;
  if (spliceTieAnim) spliceTieAnim->playing = true;
  StartRoutine(WaitForNextStageOfAnim(timeBetweenActions_, engine::Ref(hitButton)));
  hitButton.Hide();
}

engine::Routine RebarSolo::WaitForNextStageOfAnim(float seconds, engine::Ref<OrderedButtonBase> button) {
  inAnimation_ = true;
  LockButtonsForStage(true, button.Get());
  co_await engine::WaitForSeconds(seconds);
  if (spliceTieAnim) spliceTieAnim->playing = false;
  inAnimation_ = false;
  // The button may be gone after the wait, so the Ref is tested before the tap is counted.
  if (button) OrderedTapsMinigame::ButtonHit(*button);
  LockButtonsForStage(false);
}

void RebarSolo::ResetGame() {
  OrderedTapsMinigame::ResetGame();
  if (spliceTieAnim) {
    spliceTieAnim->time = 0;
    spliceTieAnim->endTime = 6;
    spliceTieAnim->playing = false;
  }
  inAnimation_ = false;
  Show(straightBar, false);
  Show(crossBars, false);
  ShowTie(stAnim, false);
  ShowTie(snapAnim, false);
  ShowTie(figure8Anim, false);
}
