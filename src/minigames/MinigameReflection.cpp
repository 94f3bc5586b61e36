// Scene-file names of the minigame components, in one file so that each base type is registered
// before the types derived from it.
#include "engine/core/Reflection.h"
#include "src/minigames/CanvasFollowsCamera.h"
#include "src/minigames/KeyboardButtons.h"
#include "src/minigames/MeterBasedMinigame.h"
#include "src/minigames/MeterButton.h"
#include "src/minigames/MiniGameBase.h"
#include "src/minigames/OrderedButtonBase.h"
#include "src/minigames/OrderedTapsMinigame.h"

// The quoted names are what scene files refer to, so they must stay as they are even when a C++
// member is renamed. Private state such as resultReported_ is not listed and starts from its
// initialiser.
ENGINE_COMPONENT(MiniGameBase) {
  type.Field("gameActive", &MiniGameBase::gameActive)
      .Field("trade", &MiniGameBase::trade)
      .Field("job", &MiniGameBase::job)
      .Field("job2", &MiniGameBase::job2)
      .Field("appliesToRandomJob", &MiniGameBase::appliesToRandomJob)
      .Field("onStartEvents", &MiniGameBase::onStartEvents)
      .Field("onEndEvents", &MiniGameBase::onEndEvents)
      .Field("winSprite", &MiniGameBase::winSprite)
      .Field("failSprite", &MiniGameBase::failSprite)
      .Field("success", &MiniGameBase::success)
      .Field("baseTimeLimit", &MiniGameBase::baseTimeLimit)
      .Field("minTimeLimit", &MiniGameBase::minTimeLimit)
      .Field("gameCamera", &MiniGameBase::gameCamera)
      .Field("delayToStartTimer", &MiniGameBase::delayToStartTimer)
      .Field("gameOver", &MiniGameBase::gameOver)
      .Field("dontAllowInteraction", &MiniGameBase::dontAllowInteraction);
}

// Naming MiniGameBase as the base ties this type to the block above, so only the members added
// here are listed. The base must keep its place ahead of this block.
ENGINE_COMPONENT_DERIVED(MeterBasedMinigame, MiniGameBase) {
  type.Field("meterTween", &MeterBasedMinigame::meterTween)
      .Field("meter", &MeterBasedMinigame::meter)
      .Field("metersToComplete", &MeterBasedMinigame::metersToComplete)
      .Field("meterMovementType", &MeterBasedMinigame::meterMovementType)
      .Field("meterCorrectnessRange", &MeterBasedMinigame::meterCorrectnessRange)
      .Field("meterCorrectTarget", &MeterBasedMinigame::meterCorrectTarget)
      .Field("meterCorrectnessRangeImage", &MeterBasedMinigame::meterCorrectnessRangeImage)
      .Field("sliderRect", &MeterBasedMinigame::sliderRect)
      .Field("interactionButtons", &MeterBasedMinigame::interactionButtons)
      .Field("buttonInteractable", &MeterBasedMinigame::buttonInteractable)
      .Field("lastButtonHit", &MeterBasedMinigame::lastButtonHit)
      .Field("buttonDeadZone", &MeterBasedMinigame::buttonDeadZone)
      .Field("deadZoneTimer", &MeterBasedMinigame::deadZoneTimer)
      .Field("holdHintTween", &MeterBasedMinigame::holdHintTween)
      .Field("interactionDeadZone", &MeterBasedMinigame::interactionDeadZone)
      .Field("interactionDeadZoneTimer", &MeterBasedMinigame::interactionDeadZoneTimer)
      .Field("startOnPress", &MeterBasedMinigame::startOnPress);
  // Scene events reach these methods by name. ButtonPressed and ButtonReleased are virtual, and a
  // call through a pointer to a virtual member still lands in the override of a trade variant, so
  // variants need no entry of their own for them.
  type.Method("ButtonPressed", &MeterBasedMinigame::ButtonPressed)
      .Method("ButtonReleased", &MeterBasedMinigame::ButtonReleased)
      .Method("ShowButtonHint", &MeterBasedMinigame::ShowButtonHint);
}

// The field hit is running state, yet it stands beside the settings: a button that starts with it
// set is ignored by ButtonHit until ResetGame clears it. showTween is looked up again in Awake,
// which replaces whatever was set before.
ENGINE_COMPONENT(OrderedButtonBase) {
  type.Field("hit", &OrderedButtonBase::hit)
      .Field("failOnPress", &OrderedButtonBase::failOnPress)
      .Field("failOnSubmit", &OrderedButtonBase::failOnSubmit)
      .Field("hideOnHit", &OrderedButtonBase::hideOnHit)
      .Field("alwaysAvailable", &OrderedButtonBase::alwaysAvailable)
      .Field("buttonNumber", &OrderedButtonBase::buttonNumber)
      .Field("showTween", &OrderedButtonBase::showTween);
  // Tapped takes no argument because it finds its minigame by searching up through the parents, so
  // the same wiring fits every button.
  type.Method("Show", &OrderedButtonBase::Show).Method("Hide", &OrderedButtonBase::Hide).Method("Tapped", &OrderedButtonBase::Tapped);
}

// The links are independent of the order of the minigame's buttons list. previousButton is read
// under AllAvailable_Order; nextButton is read under the other two order types.
ENGINE_COMPONENT_DERIVED(OrderedButton, OrderedButtonBase) {
  type.Field("previousButton", &OrderedButton::previousButton).Field("nextButton", &OrderedButton::nextButton);
}

// The list order matters under OneByOne, where the first entry is the one shown at the start;
// after that the nextButton links decide.
ENGINE_COMPONENT_DERIVED(OrderedTapsMinigame, MiniGameBase) {
  type.Field("buttons", &OrderedTapsMinigame::buttons)
      .Field("orderType", &OrderedTapsMinigame::orderType)
      .Field("endsWithButton", &OrderedTapsMinigame::endsWithButton);
  // Both methods test AcceptsInput themselves, so a scene event that fires during the start delay
  // or after the result changes nothing.
  type.Method("EndButton_OnTap", &OrderedTapsMinigame::EndButton_OnTap).Method("HitFailButton", &OrderedTapsMinigame::HitFailButton);
}

ENGINE_COMPONENT(MeterButton) {
  // The default is 0, so a button left without a number reports itself as button 0.
  type.Field("buttonNumber", &MeterButton::buttonNumber);
  type.Method("Pressed", &MeterButton::Pressed).Method("Released", &MeterButton::Released);
}

// KeyBinding is described as a record, not as a component, and its block stands ahead of
// KeyboardButtons.
ENGINE_RECORD(KeyBinding) {
  type.Field("key", &KeyBinding::key).Field("buttons", &KeyBinding::buttons).Field("place", &KeyBinding::place);
}

ENGINE_COMPONENT(KeyboardButtons) { type.Field("bindings", &KeyboardButtons::bindings); }

ENGINE_COMPONENT(CanvasFollowsCamera) { type.Field("camera", &CanvasFollowsCamera::camera); }
