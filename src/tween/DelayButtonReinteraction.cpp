#include "src/tween/DelayButtonReinteraction.h"

#include "engine/core/World.h"

void DelayButtonReinteraction::Start() { mBut = gameObject().GetComponent<engine::Button>(); }

void DelayButtonReinteraction::OnClick() {
  if (engine::Button* button = mBut.Get()) button->interactable = false;
  timer = 0;
  delaying = true;
}

void DelayButtonReinteraction::Update() {
  if (!delaying) return;
  timer += world().clock.deltaTime;  // game time: the wait stands still while the game is paused
  if (timer < delay) return;
  if (engine::Button* button = mBut.Get()) button->interactable = true;
  delaying = false;
}
