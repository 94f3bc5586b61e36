/*
 * Steps a meter up press by press until it stands where the plan wants it, then makes one press to
 * have it judged. A press spans two Play calls: Step or Release puts a key or the finger down, and
 * the next call lifts it before deciding anything else.
 */
#include "src/autoplay/StepBot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace autoplay {
namespace {

constexpr float kMargin = 0.03f;

[[nodiscard]] float ZoneLow(const MeterBasedMinigame& m) { return m.meterCorrectTarget - 0.5f * m.meterCorrectnessRange; }
[[nodiscard]] float ZoneHigh(const MeterBasedMinigame& m) { return m.meterCorrectTarget + 0.5f * m.meterCorrectnessRange; }

/// The button whose click judges the meter: the one calling the minigame's release.
engine::Button* ReleaseControl(const SteppingMeterGame& m) {
  // Recognises the control by the method name its click calls; with no match Release uses the
  // Return key.
  for (engine::Button* b : m.gameObject().GetComponentsInChildren<engine::Button>(true))
    for (const auto& call : b->onClick.calls)
      if (call.method == "ButtonReleased") return b;
  return nullptr;
}

}  // namespace

StepBot::StepBot(SteppingMeterGame& minigame, engine::RandomGenerator& random, Finger& finger, float skill)
    : MinigameBot(random, finger, skill), minigame_(minigame) {}

void StepBot::Prepare(bool meanToWin) {
  useKeys_ = random_.Value() < 0.3f;
  // Late needs room above the zone: a zone that reaches the top cannot be overshot.
  const bool canBeLate = ZoneHigh(minigame_) + kMargin < 1.0f;
  // Early is feasible for any zone, because that plan releases without stepping at all.
  plan_ = meanToWin ? Plan::Win : PickFailure(true, canBeLate, false);
}

void StepBot::LiftPending() {
  if (pendingKey_ != engine::Key::None) finger_.Key(pendingKey_, false);
  if (fingerDown_) finger_.Up();
  pendingKey_ = engine::Key::None;
  fingerDown_ = false;
}

// False means no press went in; Play then sets no settling wait and tries again on its next call.
bool StepBot::Step() {
  if (useKeys_) {
    finger_.Key(engine::Key::Space, true);
    pendingKey_ = engine::Key::Space;
    return true;
  }
  if (minigame_.interactionButtons.empty()) return false;
  auto* b = minigame_.interactionButtons.front().Get();
  if (!b || !Finger::Reaches(b->gameObject()) || !finger_.Down(b->gameObject())) return false;
  fingerDown_ = true;
  return true;
}

void StepBot::Release() {
  engine::Button* control = ReleaseControl(minigame_);
  // Return also serves a touch plan whose control is missing, covered or locked, so the release
  // goes in either way.
  if (!useKeys_ && control && Finger::Reaches(control->gameObject()) && finger_.Down(control->gameObject())) {
    fingerDown_ = true;
  } else {
    finger_.Key(engine::Key::Return, true);
    pendingKey_ = engine::Key::Return;
  }
  released_ = true;
}

void StepBot::Play(float /*deltaTime*/) {
  // Stands before the released_ test, or the release press itself would never be lifted.
  if (pendingKey_ != engine::Key::None || fingerDown_) {
    LiftPending();
    return;
  }
  if (released_ || plan_ == Plan::Timeout) return;
  // After a step one call lifts and two wait, so the meter is read again on the fourth call after
  // the press.
  if (settleFrames_ > 0) {
    --settleFrames_;
    return;
  }
  if (minigame_.inCraneMove() || !minigame_.meter) return;
  const float value = minigame_.meter->value;
  // With target 0.6 and range 0.2 the zone is 0.5 to 0.7: Win steps until 0.53 or more, Late until
  // above 0.73. The margin keeps the stopping value off the zone's edge.
  const bool wantsMore = plan_ == Plan::Win ? value < ZoneLow(minigame_) + kMargin
                         : plan_ == Plan::Late ? value <= ZoneHigh(minigame_) + kMargin
                                               : false;
  if (!wantsMore) {
    Release();
    return;
  }
  if (Step()) settleFrames_ = 2;
}

}  // namespace autoplay
