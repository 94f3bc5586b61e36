/*
 * Turns a slider's value into one fraction that drives position, angle and scale together.
 */
#include "src/minigames/MeterFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void MeterFollower::LateUpdate() {
  const engine::Slider* s = slider.Get();
  if (!s) return;
  const float range = s->maxValue - s->minValue;
  // On a slider from 0 to 10, a value of 4 gives t = 0.4; an empty or inverted range gives 0
  // instead of a division by zero.
  const float t = range > 0 ? std::clamp((s->value - s->minValue) / range, 0.0f, 1.0f) : 0.0f;
  transform().localPosition = from + (to - from) * t;
  transform().SetLocalEulerAngles({0, 0, fromAngle + (toAngle - fromAngle) * t});
  transform().localScale = engine::Vector3{1, 1, 1} + (toScale - engine::Vector3{1, 1, 1}) * t;
}
