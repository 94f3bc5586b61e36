/*
 * Moves a meter with a tween and judges where it stands against a target zone. In stop mode the
 * meter starts by itself after a delay and a press judges it; with startOnPress a press starts it
 * and the release judges it. Both ways end in CheckSuccess, which wins, fails or goes on to
 * another meter. meterRunning_ follows PlayMeter and PauseMeter, lastButtonHit ties a release to
 * its press, and gameOver stops further judging until ResetGame.
 */
#include "src/minigames/MeterBasedMinigame.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/toolkit/TweenerExtensions.h"
#include "engine/ui/UILayout.h"
#include "src/minigames/ActionSounds.h"

namespace {

engine::TweenStyle StyleOf(MeterMovementType movement) {
  switch (movement) {
    case MeterMovementType::Loop: return engine::TweenStyle::Loop;
    case MeterMovementType::Once: return engine::TweenStyle::Once;
    case MeterMovementType::PingPong: break;
  }
  // Also catches a value outside the named movements.
  return engine::TweenStyle::PingPong;
}

}  // namespace

void MeterBasedMinigame::Awake() {
  MiniGameBase::Awake();
  if (!meter || !meterTween) engine::Log::Error(gameObject().Path() + ": the meter minigame needs its meter and meterTween");
  if (startOnPress && !holdHintTween)
    engine::Log::Error(gameObject().Path() + ": a hold-mode meter minigame needs its holdHintTween");
  // SetButtonUsable checks an index against the flags alone and then uses it on the buttons, so
  // both lists need the same length. Three buttons with one flag gain two flags set to true;
  // surplus flags are dropped.
  if (buttonInteractable.size() != interactionButtons.size()) {
    engine::Log::Warning(gameObject().Path() + ": buttonInteractable has " + std::to_string(buttonInteractable.size()) +
                         " flags for " + std::to_string(interactionButtons.size()) + " buttons; using one per button");
    buttonInteractable.resize(interactionButtons.size(), true);
  }
  if (meterTween) meterTween->style = StyleOf(meterMovementType);
  SetCorrectZoneSprite();
}

void MeterBasedMinigame::Update() {
  // A one-way tween switches itself off at its end, maybe in the very frame it passes 0.99, so a
  // meter that was running and was not paused counts as still moving.
  if (!gameOver && meterMovementType == MeterMovementType::Once && meterTween &&
      (meterTween->isActiveAndEnabled() || meterRunning_) && meter && meter->value >= 0.99f) {
    FailMinigame(FailTypes::WRONG_TIME_LATE);
    // Keeps the late failure from being reported again next frame, and CheckSuccess from judging
    // after it.
    gameOver = true;
  }
  // ButtonReleased uses this held time to tell a slip from a real try.
  if (holdingButtonAction_) interactionDeadZoneTimer += engine::Time().deltaTime;
  // A tick as the needle enters the green, so the ear can time the stop as well as the eye.
  const bool inZone = meterRunning_ && meter && std::abs(meter->value - meterCorrectTarget) <= 0.5f * meterCorrectnessRange;
  // Comparing with the last frame gives one tick per entry: with target 0.7 and range 0.2 it
  // sounds once the needle is within 0.6 to 0.8, then not again until it has left.
  if (inZone && !needleInZone_) engine::PlaySound("Sounds/MeterTick");
  needleInZone_ = inZone;
}

void MeterBasedMinigame::StartMinigame() {
  MiniGameBase::StartMinigame();
  for (int i = 0; i < static_cast<int>(interactionButtons.size()); ++i) SetButtonUsable(i, true);
  // In hold mode the meter waits for ButtonPressed instead.
  if (!startOnPress) StartRoutine(startMeter());
}

engine::Routine MeterBasedMinigame::startMeter() {
  co_await engine::WaitForSeconds(delayToStartTimer);
  // A result inside the start delay leaves the meter standing.
  if (!resultReported()) PlayMeter();
}

void MeterBasedMinigame::SetCorrectZoneSprite() {
  if (!meterCorrectnessRangeImage || !sliderRect) return;
  float width = sliderRect->rect ? sliderRect->rect->sizeDelta.x : 0;
  // The laid-out width wins where there is one, because sizeDelta is not the width of a rectangle
  // with stretched anchors.
  if (auto placement = engine::PlacementOf(sliderRect->gameObject())) width = placement->rect.width;
  auto& zone = meterCorrectnessRangeImage->transform();
  if (!zone.rect) zone.rect.emplace();
  // A 400 wide slider with target 0.7 and range 0.2 gets its zone at 280, 80 wide, the same range
  // that CheckSuccess accepts.
  zone.rect->anchoredPosition = {width * meterCorrectTarget, 0};
  zone.rect->sizeDelta.x = width * meterCorrectnessRange;
}

bool MeterBasedMinigame::ValidButton(int index) const {
  return index >= 0 && index < static_cast<int>(buttonInteractable.size());
}

void MeterBasedMinigame::SetButtonUsable(int index, bool usable) {
  if (!ValidButton(index)) return;
  buttonInteractable[index] = usable;
  if (auto* button = interactionButtons[index].Get()) button->interactable = usable;
}

void MeterBasedMinigame::PlayMeter() {
  if (!meterTween) return;
  meterTween->PlayForward();
  // A tween that ends by itself leaves this true, which the late check in Update relies on.
  meterRunning_ = true;
}

void MeterBasedMinigame::SetMeterDuration(float seconds) {
  // A zero or negative time, such as a base length that was never measured, keeps the previous
  // duration.
  if (meterTween && seconds > 0) meterTween->duration = seconds;
}

void MeterBasedMinigame::PauseMeter() {
  if (meterTween) engine::UITweenerExtensions::Pause(*meterTween);
  meterRunning_ = false;
}

void MeterBasedMinigame::ButtonPressed(int buttonNumber) {
  if (!ValidButton(buttonNumber)) {
    engine::Log::Error(gameObject().Path() + ": no meter button number " + std::to_string(buttonNumber));
    return;
  }
  // A button that is switched off is ignored silently; only a number out of range is logged.
  if (!buttonInteractable[buttonNumber] || !AcceptsInput()) return;
  PlayActionSound(*this);
  lastButtonHit = buttonNumber;
  holdingButtonAction_ = true;
  if (startOnPress) {
    PlayMeter();
    if (holdHintTween) holdHintTween->PlayReverse();
  } else {
    engine::PlaySound("Sounds/MeterStop");
    // Paused before judging, so the meter stays where the player stopped it.
    PauseMeter();
    CheckSuccess();
  }
}

void MeterBasedMinigame::ButtonReleased() {
  if (!ValidButton(lastButtonHit) || !buttonInteractable[lastButtonHit] || !AcceptsInput()) return;
  holdingButtonAction_ = false;
  if (startOnPress) {
    // With a dead zone of 0.2 s, a hold of 0.1 s starts the game over instead of being judged.
    if (interactionDeadZoneTimer <= interactionDeadZone) {
      // ResetGame is virtual, so a derived game rewinds its animation as well. It also plays the
      // hint backwards, so the forward play has to come after it.
      ResetGame();
      if (holdHintTween) holdHintTween->PlayForward();
    } else {
      engine::PlaySound("Sounds/MeterStop");
      PauseMeter();
      CheckSuccess();
    }
  }
  deadZoneTimer = 0;
}

// Returns false only when the stop was good and more meters remain; true means the game is
// settled. The edges of the zone count as hits.
bool MeterBasedMinigame::CheckSuccess() {
  SetButtonUsable(lastButtonHit, false);
  if (gameOver) return true;
  const float v = meter ? meter->value : 0;
  if (v < meterCorrectTarget - 0.5f * meterCorrectnessRange) {
    FailMinigame(FailTypes::WRONG_TIME_EARLY);
    TurnOffButtons();
    return true;
  }
  if (v > meterCorrectTarget + 0.5f * meterCorrectnessRange) {
    FailMinigame(FailTypes::WRONG_TIME_LATE);
    TurnOffButtons();
    return true;
  }
  // With metersToComplete 2, the first good stop makes the count 1 and goes on; the second makes
  // it 2 and wins.
  if (++metersCompleted_ < metersToComplete) {
    StartRoutine(StartNextMeter());
    return false;
  }
  WinMinigame(SuccessTypes::CORRECT_TIME);
  TurnOffButtons();
  return true;
}

// Needs the exact maximum and changes nothing otherwise, so it can be asked on every press, unlike
// CheckSuccess, which fails a meter outside the zone.
bool MeterBasedMinigame::CheckSuccessFullBar() {
  if (!meter || meter->value != meter->maxValue) return false;
  WinMinigame(SuccessTypes::CORRECT_TIME);
  TurnOffButtons();
  return true;
}

void MeterBasedMinigame::TurnOffButtons() {
  for (int i = 0; i < static_cast<int>(buttonInteractable.size()); ++i) SetButtonUsable(i, false);
}

engine::Routine MeterBasedMinigame::StartNextMeter() {
  if (meter) meter->SetValue(0);
  if (meterTween) {
    meterTween->ResetToBeginning();
    // Also clears meterRunning_, so Update does not take the rewound meter for a moving one.
    PauseMeter();
  }
  co_await engine::NextFrame();
}

void MeterBasedMinigame::ResetGame() {
  MiniGameBase::ResetGame();
  interactionDeadZoneTimer = 0;
  deadZoneTimer = 0;
  gameOver = false;
  // Placed again in case the target, the range or the slider's width has changed since Awake.
  SetCorrectZoneSprite();
  metersCompleted_ = 0;
  for (int i = 0; i < static_cast<int>(buttonInteractable.size()); ++i) SetButtonUsable(i, true);
  if (meterTween) {
    meterTween->ResetToBeginning();
    PauseMeter();
  }
  if (holdHintTween) holdHintTween->PlayReverse();
}

// The hint is played back out by ResetGame and by a press in hold mode.
void MeterBasedMinigame::ShowButtonHint() {
  if (holdHintTween) holdHintTween->PlayForward();
}
