/*
 * Ties each button to a driver and a screw animation at the same index of two parallel lists.
 * Awake measures one clip as the base length, and each press scales the meter and the playback
 * speed from it by the current difficulty. The inherited meter logic decides whether a press or
 * release counts, so every override calls it before playing, lifting or rewinding anything.
 */
#include "src/minigames/WoodFramingGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/minigames/TradeAnimation.h"

namespace {

// An index outside the list gives an empty Ref, so lists of unequal length can be read with one
// shared index.
engine::Ref<engine::Animator> At(const std::vector<engine::Ref<engine::Animator>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

void WoodFramingGame::Awake() {
  MeterBasedMinigame::Awake();
  if (driverAnimators.size() != screwAnimators.size())
    engine::Log::Error(gameObject().Path() + ": " + std::to_string(driverAnimators.size()) + " driverAnimators for " +
                       std::to_string(screwAnimators.size()) + " screwAnimators; they go in pairs");
  baseLengthOfScrew_ = TradeAnimation::FirstClipLength(Driver(0), *this, "driverAnimators[0]");
}

engine::Ref<engine::Animator> WoodFramingGame::Driver(int index) const { return At(driverAnimators, index); }
engine::Ref<engine::Animator> WoodFramingGame::Screw(int index) const { return At(screwAnimators, index); }

// A base length of 3 at difficulty 2 gives a meter of 6 and a speed of 0.5, so a clip of that
// length still ends with the meter.
void WoodFramingGame::ButtonPressed(int buttonNumber) {
  const float d = TradeAnimation::Difficulty();
  SetMeterDuration(baseLengthOfScrew_ * d);
  TradeAnimation::SetSpeed(Driver(buttonNumber), 1 / d);
  TradeAnimation::SetSpeed(Screw(buttonNumber), 1 / d);
  MeterBasedMinigame::ButtonPressed(buttonNumber);
  // Read only after the base call, which settles whether the press became a hold.
  if (dontAllowInteraction || !holdingButtonAction()) return;
  TradeAnimation::PlayAtDifficulty(Driver(buttonNumber), "ScrewIn");
  TradeAnimation::PlayAtDifficulty(Screw(buttonNumber), "ScrewIn");
}

void WoodFramingGame::ButtonReleased() {
  MeterBasedMinigame::ButtonReleased();
  // The meter kind has just cleared deadZoneTimer, so this holds when buttonDeadZone is 0 or less.
  if (dontAllowInteraction || buttonDeadZone > deadZoneTimer) return;
  // Speed 0 freezes the screw at the depth it reached.
  TradeAnimation::SetSpeed(Screw(lastButtonHit), 0);
  // The blend takes a tenth of the current state's length: 0.2 for a length of 2.
  if (auto driver = Driver(lastButtonHit))
    driver->CrossFade("Lift", 0.1f * driver->GetCurrentStateInfo(0).length, 0);
}

void WoodFramingGame::ResetGame() {
  MeterBasedMinigame::ResetGame();
  for (int i = 0; i < static_cast<int>(driverAnimators.size()); ++i) {
    TradeAnimation::Rewind(Driver(i));
    TradeAnimation::Rewind(Screw(i));
  }
}
