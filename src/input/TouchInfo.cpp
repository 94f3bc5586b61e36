/*
 * Folds each new touch sample into a finger's record: the sample is replaced whole, while the rest
 * and move marks change only in the Stationary and Moved phases.
 */
#include "src/input/TouchInfo.h"

#include "engine/core/World.h"

namespace {

float Now() { return static_cast<float>(engine::Time().time); }

}  // namespace

TouchInfo::TouchInfo(const engine::Touch& touch)
    : lastRestingPosition_(touch.position), lastRestingTime_(Now()), lastMovingTime_(Now()) {
  Update(touch);
}

void TouchInfo::Update(const engine::Touch& touch) {
  touch_ = touch;
  if (touch.phase == engine::TouchPhase::Moved) {
    lastMovingTime_ = Now();
  } else if (touch.phase == engine::TouchPhase::Stationary) {
    lastRestingPosition_ = touch.position;
    lastRestingTime_ = Now();
  }
}
