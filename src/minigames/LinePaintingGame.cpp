/*
 * Paints a line in stretches, one per tap, and fails the player who waits too long between them.
 * ButtonHit starts WaitForNextStageOfAnim, which waits out the stretch, passes the tap to the
 * ordered-tap base and then starts the WaitForFail timer. A click on the next button stops that
 * timer through ButtonClicked.
 */
#include "src/minigames/LinePaintingGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "src/minigames/TradeAnimation.h"

void LinePaintingGame::Awake() {
  OrderedTapsMinigame::Awake();
  const float d = TradeAnimation::Difficulty();
  // A 5 s clip at D 2 counts as 10 s, matching the speed of 0.5 set below.
  totalLengthOfAnim_ = TradeAnimation::FirstClipLength(linePaintingAnimator, *this, "linePaintingAnimator") * d;
  if (!linePaintingAnimator) return;
  linePaintingAnimator->speed = 1 / d;
  linePaintingAnimator->PlayFromStart("Paint", 0);
  // Switched off, the animation stands at its start until the first stretch enables it.
  linePaintingAnimator->SetEnabled(false);
}

void LinePaintingGame::ButtonHit(OrderedButtonBase& hitButton) {
  if (inAnimation_) return;
  timeOfLastClick_ = engine::Time().time;
  // A button with a negative number paints nothing and goes straight to the base. Others get 9
  // percent of the whole, 0.9 s of a 10 s animation.
  if (hitButton.buttonNumber < 0) OrderedTapsMinigame::ButtonHit(hitButton);
  else StartRoutine(WaitForNextStageOfAnim(timeBetweenActions_ / 100 * totalLengthOfAnim_, engine::Ref(hitButton)));
  hitButton.Hide();
}

engine::Routine LinePaintingGame::WaitForNextStageOfAnim(float seconds, engine::Ref<OrderedButtonBase> button) {
  if (linePaintingAnimator) linePaintingAnimator->SetEnabled(true);
  inAnimation_ = true;
  LockButtonsForStage(true, button.Get());
  // The painting ran on while the player took their time, so the stretch is that much shorter.
  if (button->buttonNumber != 1) seconds -= static_cast<float>(timeOfLastClick_ - timeOfAnimationStart_);
  co_await engine::WaitForSeconds(std::max(0.0f, seconds));
  inAnimation_ = false;
  if (!button) co_return;
  OrderedTapsMinigame::ButtonHit(*button);
  LockButtonsForStage(false);
  failEnumerator_ = StartRoutine(WaitForFail());
  GetNextClick(*button);
  // The next tap's delay is measured from here: tapping 0.3 s later cuts a 0.9 s stretch to 0.6 s.
  timeOfAnimationStart_ = engine::Time().time;
}

engine::Routine LinePaintingGame::WaitForFail() {
  co_await engine::WaitForSeconds(0.75f);
  HitFailButton();
}

void LinePaintingGame::GetNextClick(OrderedButtonBase& button) {
  auto* linked = dynamic_cast<OrderedButton*>(&button);
  if (!linked || !linked->nextButton) return;
  if (auto* next = linked->nextButton->gameObject().GetComponent<engine::Button>())
    next->onClick.AddListener([this] { ButtonClicked(); });
}

void LinePaintingGame::ButtonClicked() {
  if (failEnumerator_.IsSet()) StopRoutine(failEnumerator_);
}
