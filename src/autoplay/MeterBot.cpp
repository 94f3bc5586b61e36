#include "src/autoplay/MeterBot.h"

#include <algorithm>
#include <string>

namespace autoplay {

namespace {

// Widths of the bands the bot aims into, as fractions of the bar.
constexpr float kMargin = 0.04f;
constexpr float kFailBand = 0.12f;

/// The target zone's edges, and the lowest value a release can be judged at.
struct Zone {
  float low, high, earliest;
};

Zone ZoneOf(const MeterBasedMinigame& m) {
  const float duration = m.meterTween ? std::max(0.05f, m.meterTween->duration) : 1;
  // In hold mode a release must outlast the dead zone, or it only starts the minigame over.
  const float earliest = m.startOnPress ? (m.interactionDeadZone + 0.15f) / duration : 0.03f;
  return {m.meterCorrectTarget - 0.5f * m.meterCorrectnessRange, m.meterCorrectTarget + 0.5f * m.meterCorrectnessRange,
          earliest};
}

}  // namespace

MeterBot::MeterBot(MeterBasedMinigame& minigame, engine::RandomGenerator& random, Finger& finger, float skill)
    : MinigameBot(random, finger, skill), minigame_(minigame) {}

void MeterBot::Prepare(bool meanToWin) {
  const MeterBasedMinigame& m = minigame_;
  useKeys_ = random_.Value() < 0.3f;
  failingMeter_ = random_.Range(0, std::max(1, m.metersToComplete));
  const Zone zone = ZoneOf(m);
  const bool canBeEarly = zone.low - kMargin > zone.earliest + 0.02f;
  const bool canBeLate = zone.high + kMargin < 0.97f || m.meterMovementType == MeterMovementType::Once;
  plan_ = meanToWin ? Plan::Win : PickFailure(canBeEarly, canBeLate, false);
  lastValue_ = m.meter ? m.meter->value : 0;
}

void MeterBot::AimAtCurrentMeter() {
  const MeterBasedMinigame& m = minigame_;
  aimedMeter_ = m.metersCompleted();
  const Zone zone = ZoneOf(m);
  // A failing plan wins the meters before the one it fails on.
  aim_ = aimedMeter_ < failingMeter_ ? Plan::Win : plan_;
  switch (aim_) {
    case Plan::Win:
      aimLow_ = m.meterCorrectTarget - 0.25f * m.meterCorrectnessRange;
      aimHigh_ = m.meterCorrectTarget + 0.25f * m.meterCorrectnessRange;
      break;
    case Plan::Early: {
      const float top = zone.low - kMargin;
      aimLow_ = std::max(zone.earliest, top - kFailBand);
      aimHigh_ = top;
      break;
    }
    case Plan::Late:
      // Past the zone; near the top of a one-way meter the meter runs out late by itself.
      aimLow_ = zone.high + kMargin;
      aimHigh_ = std::min(aimLow_ + kFailBand, 1.0f);
      break;
    default:
      aimLow_ = 2;  // never reached: the time runs out
      aimHigh_ = 3;
  }
}

int MeterBot::FirstUsableButton() const {
  for (int i = 0; i < static_cast<int>(minigame_.interactionButtons.size()); ++i)
    if (i < static_cast<int>(minigame_.buttonInteractable.size()) && minigame_.buttonInteractable[static_cast<std::size_t>(i)])
      return i;
  return -1;
}

bool MeterBot::Push(int button) {
  if (useKeys_) {
    finger_.Key(engine::KeyFromName(std::to_string(button + 1)), true);
    return true;
  }
  auto* b = minigame_.interactionButtons[static_cast<std::size_t>(button)].Get();
  return b && Finger::Reaches(b->gameObject()) && finger_.Down(b->gameObject());
}

void MeterBot::Let(int button) {
  if (useKeys_) finger_.Key(engine::KeyFromName(std::to_string(button + 1)), false);
  else finger_.Up();
}

bool MeterBot::Reached(float value, bool rising) const {
  // Early and late aims are met on the way up, as a hasty or a slow player meets them.
  if (aim_ == Plan::Early || aim_ == Plan::Late) return rising && value >= aimLow_ && value <= aimHigh_;
  return value >= aimLow_ && value <= aimHigh_;
}

void MeterBot::Play(float deltaTime) {
  MeterBasedMinigame& m = minigame_;
  if (!m.meter) return;
  if (aimedMeter_ != m.metersCompleted()) AimAtCurrentMeter();
  const float value = m.meter->value;
  const bool rising = value > lastValue_;
  lastValue_ = value;
  if (aim_ == Plan::Timeout) return;

  if (!m.startOnPress) {
    if (heldButton_ >= 0) {  // the press went in last frame; lift it
      Let(heldButton_);
      heldButton_ = -1;
      return;
    }
    if (!Reached(value, rising)) return;
    const int button = FirstUsableButton();
    if (button >= 0 && Push(button)) heldButton_ = button;
    return;
  }

  if (heldButton_ < 0) {
    const int button = FirstUsableButton();
    if (button < 0 || !Push(button)) return;
    heldButton_ = button;
    heldFor_ = 0;
    return;
  }
  if (!m.holdingButtonAction()) {  // the press did not take: lift and try again
    Let(heldButton_);
    heldButton_ = -1;
    return;
  }
  heldFor_ += deltaTime;
  if (heldFor_ > m.interactionDeadZone + 0.05f && Reached(value, rising)) {
    Let(heldButton_);
    heldButton_ = -1;
  }
}

}  // namespace autoplay
