/*
 * Plays one alpha tween forward to darken the screen and in reverse to clear it. FadeToBlack makes
 * the image catch touches, and the fades back in release them after a short delay. Start looks the
 * tween up, so before that the alpha does not change. A title, where one is wired, is played by a
 * routine before the screen clears.
 */
#include "src/game/FadeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/tasks/RoutineUtilities.h"
#include "src/tasks/Task.h"

void FadeController::Start() {
  tweenAlpha = gameObject().GetComponent<engine::TweenAlpha>();
  if (!tweenAlpha) engine::Log::Error("FadeController " + gameObject().Path() + " has no TweenAlpha to fade with");
}

void FadeController::BlockTouches(bool block) const {
  if (auto* image = gameObject().GetComponent<engine::RawImage>()) image->raycastTarget = block;
}

void FadeController::UnblockTouchesAfter(float seconds) {
  // The delayed call holds a Ref and tests it first, since the fader may be gone by the time it
  // runs.
  engine::Ref<FadeController> self(this);
  Task::DeferredCall(seconds, [self] {
    if (self) self->BlockTouches(false);
  });
}

void FadeController::fade(bool forward, float _duration) {
  if (!tweenAlpha) return;
  tweenAlpha->duration = _duration;
  if (forward) tweenAlpha->PlayForward();
  else tweenAlpha->PlayReverse();
  // Both directions withdraw the title too, so none is left standing over a fade.
  if (titleTween) titleTween->PlayReverse();
}

void FadeController::SetToBlack() {
  if (!tweenAlpha) return;
  // At 0.01 seconds black comes almost at once. The next fade() sets its own duration, and touches
  // stay as they were.
  tweenAlpha->duration = 0.01f;
  tweenAlpha->PlayForward();
}

void FadeController::FadeToBlack(float _duration) {
  BlockTouches(true);
  if (tweenAlpha) tweenAlpha->SetValue(0);
  fade(true, _duration);
}

void FadeController::FadeIn(float _duration) {
  if (titleText) titleText->text.clear();
  if (tweenAlpha) tweenAlpha->SetValue(1);
  fade(false, _duration);
  // Counted from the start of the fade, not its end: touches come back after 0.1 seconds however
  // long `_duration` is.
  UnblockTouchesAfter(0.1f);
}

void FadeController::FadeInWithTitle(float _duration, std::string title) {
  if (titleText) titleText->text = std::move(title);
  if (tweenAlpha) tweenAlpha->SetValue(1);
  StartRoutine("TitleRoutine", TitleRoutine(_duration));
}

engine::Routine FadeController::TitleRoutine(float _duration) {
  if (titleTween) titleTween->ResetToBeginning();
  // The title starts 0.3 seconds in and is withdrawn at 0.3 + 1.8 = 2.1 seconds, when the screen
  // begins to clear; `_duration` covers only that last part.
  co_await RoutineUtilities::WaitForRealSeconds(0.3f);
  if (titleTween) titleTween->PlayForward();
  co_await RoutineUtilities::WaitForRealSeconds(1.8f);
  if (titleTween) titleTween->PlayReverse();
  fade(false, _duration);
  UnblockTouchesAfter(0.2f);
}

// FadeInWithTitle is not registered here, so it is reached by a C++ call rather than by name.
ENGINE_COMPONENT(FadeController) {
  type.Field("titleText", &FadeController::titleText).Field("titleTween", &FadeController::titleTween);
  type.Method("SetToBlack", &FadeController::SetToBlack)
      .Method("FadeToBlack", &FadeController::FadeToBlack)
      .Method("FadeIn", &FadeController::FadeIn);
}
