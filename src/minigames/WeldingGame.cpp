/*
 * Lays a weld bead in five unequal stretches, one per accepted tap, by letting a single animation
 * run for a timed while and halting it again. Awake scales the length by the difficulty, and
 * StartMinigame places the buttons. ButtonHit looks up the stretch for the tapped number, and the
 * base tap handling follows when the wait is over.
 */
#include "src/minigames/WeldingGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILayout.h"
#include "src/minigames/TradeAnimation.h"

void WeldingGame::Awake() {
  OrderedTapsMinigame::Awake();
  const float d = TradeAnimation::Difficulty();
  totalLengthOfAnim_ = 4.3333f * d;
  if (!weldingAnimator) {
    engine::Log::Error(gameObject().Path() + ": weldingAnimator is missing");
    return;
  }
  weldingAnimator->speed = 1 / d;
  weldingAnimator->PlayFromStart("Weld", 0);
  // Disabled right after being started, the animator holds its place until a stretch enables it.
  weldingAnimator->SetEnabled(false);
}

void WeldingGame::StartMinigame() {
  OrderedTapsMinigame::StartMinigame();
  SetButtons();
}

void WeldingGame::SetButtons() {
  if (!gameCamera || !canvas) return;
  const auto placement = engine::PlacementOf(canvas->gameObject());
  if (!placement) return;
  const float w = placement->rect.width, h = placement->rect.height;
  for (std::size_t i = 0; i < worldPoints.size() && i < buttons.size(); ++i) {
    if (!worldPoints[i] || !buttons[i]) continue;
    const engine::Vector3 v = gameCamera->WorldToViewportPoint(worldPoints[i]->transform.position());
    auto& rect = buttons[i]->transform();
    if (!rect.rect) rect.rect.emplace();
    // Viewport coordinates run from 0 to 1, so half the size is taken off to measure from the
    // centre: x = 0.75 on a width of 800 gives 600 - 400 = 200.
    rect.rect->anchoredPosition = {v.x * w - 0.5f * w, v.y * h - 0.5f * h};
  }
}

// n must be 0 to 4, which ButtonHit checks first. At D = 1 button 2 gets 75 - 20 = 55 percent,
// about 2.38 seconds.
float WeldingGame::StageSeconds(int n) const {
  float percent = timeBetweenActions_[static_cast<std::size_t>(n)];
  // Button 1's stretch is measured from the start, as the stages were tuned.
  if (n > 1) percent -= timeBetweenActions_[static_cast<std::size_t>(n - 1)];
  return percent * totalLengthOfAnim_ / 100;
}

void WeldingGame::ButtonHit(OrderedButtonBase& hitButton) {
  if (inAnimation_) return;
  const int n = hitButton.buttonNumber;
  if (n >= static_cast<int>(timeBetweenActions_.size())) {
    engine::Log::Error(gameObject().Path() + ": no weld stretch for button number " + std::to_string(n) +
                       " (0 to 4); it counts at once");
  }
  if (n < 0 || n >= static_cast<int>(timeBetweenActions_.size())) OrderedTapsMinigame::ButtonHit(hitButton);
  else StartRoutine(WaitForNextStageOfAnim(StageSeconds(n), engine::Ref(hitButton)));
  hitButton.Hide();
}

engine::Routine WeldingGame::WaitForNextStageOfAnim(float seconds, engine::Ref<OrderedButtonBase> button) {
  inAnimation_ = true;
  LockButtonsForStage(true);
  if (weldingAnimator) weldingAnimator->SetEnabled(true);
  co_await engine::WaitForSeconds(seconds);
  if (weldingAnimator) weldingAnimator->SetEnabled(false);
  // Cleared before the base handling, so inStage() already answers false while the tap is counted.
  inAnimation_ = false;
  if (button) OrderedTapsMinigame::ButtonHit(*button);
  LockButtonsForStage(false);
}
