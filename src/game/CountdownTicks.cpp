/*
 * Plays a clip as each of the last seconds of a countdown begins, working out the time left from
 * the bar's tween and rearming whenever the bar is idle or still above the window.
 */
#include "src/game/CountdownTicks.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Reflection.h"

void CountdownTicks::Update() {
  const engine::UITweener* bar = countdown.Get();
  if (!bar || !bar->enabled()) {
    nextTick_ = lastSeconds;
    return;
  }
  const float left = bar->tweenFactor() * bar->duration;
  if (left > static_cast<float>(lastSeconds)) {
    nextTick_ = lastSeconds;
    return;
  }
  // With lastSeconds 3, 2.98 left ticks and sets 2; below one second it becomes 0, ending the
  // ticks.
  if (nextTick_ < 1 || left > static_cast<float>(nextTick_)) return;
  engine::PlaySound(clip);
  // One tick however many whole seconds a long frame skipped.
  nextTick_ = static_cast<int>(std::ceil(left)) - 1;
}

ENGINE_COMPONENT(CountdownTicks) {
  type.Field("countdown", &CountdownTicks::countdown)
      .Field("lastSeconds", &CountdownTicks::lastSeconds)
      .Field("clip", &CountdownTicks::clip);
}
