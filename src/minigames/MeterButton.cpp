/*
 * Sends a meter button's press and release up to the minigame among its parents, looked up afresh
 * on each event and not cached. With none above, MinigameAbove logs the object's path and returns
 * null, and the event is dropped.
 */
#include "src/minigames/MeterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/minigames/MeterBasedMinigame.h"

namespace {

MeterBasedMinigame* MinigameAbove(const engine::Component& button) {
  auto* minigame = button.gameObject().GetComponentInParent<MeterBasedMinigame>();
  if (!minigame) engine::Log::Error("MeterButton: " + button.gameObject().Path() + " is not inside a meter minigame");
  return minigame;
}

}  // namespace

void MeterButton::Pressed() {
  if (auto* minigame = MinigameAbove(*this)) minigame->ButtonPressed(buttonNumber);
}

void MeterButton::Released() {
  if (auto* minigame = MinigameAbove(*this)) minigame->ButtonReleased();
}
