/*
 * Shows and hides a tappable button, by its tween if it has one and otherwise by activating its
 * object, and passes taps to the minigame above it.
 */
#include "src/minigames/OrderedButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/minigames/ActionSounds.h"
#include "src/minigames/OrderedTapsMinigame.h"

void OrderedButtonBase::Awake() { showTween = gameObject().GetComponent<engine::UITweener>(); }

void OrderedButtonBase::Start() {
  if (alwaysAvailable) Show();
  else Hide();
}

void OrderedButtonBase::Show() {
  if (showTween) showTween->PlayForward();
  else gameObject().SetActive(true);
}

void OrderedButtonBase::Hide() {
  if (showTween) showTween->PlayReverse();
  else gameObject().SetActive(false);
}

void OrderedButtonBase::Tapped() {
  if (auto* minigame = gameObject().GetComponentInParent<OrderedTapsMinigame>()) {
    // The sound must come before ButtonHit, which sets hit and may end the play; tested
    // afterwards, this condition would fail for a good tap.
    if (minigame->AcceptsInput() && !minigame->inStage() && !hit && !failOnPress) PlayActionSound(*minigame);
    minigame->ButtonHit(*this);
  } else engine::Log::Error("OrderedButtonBase: " + gameObject().Path() + " is not inside an ordered-tap minigame");
}
