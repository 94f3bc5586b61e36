/*
 * Writes the global time scale, with every setter going through Set, and reads the unscaled clock,
 * which keeps running at scale 0.
 */
#include "src/game/TimeScaler.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void TimeScaler::Preset() { Set(presetTimeScale); }
void TimeScaler::Normal() { Set(1); }
void TimeScaler::Zero() { Set(0); }
void TimeScaler::Set(float scale) { engine::Time().timeScale = scale; }

// Set alone leaves the preset as it was. After SetAndRetain(0.5), Zero stops time and Preset
// brings back 0.5.
void TimeScaler::SetAndRetain(float scale) {
  Set(scale);
  presetTimeScale = scale;
}

float RealTime::time() { return static_cast<float>(engine::Time().unscaledTime); }
float RealTime::deltaTime() { return engine::Time().unscaledDeltaTime; }

ENGINE_COMPONENT(TimeScaler) {
  type.Field("presetTimeScale", &TimeScaler::presetTimeScale);
  type.Method("Preset", &TimeScaler::Preset)
      .Method("Normal", &TimeScaler::Normal)
      .Method("Zero", &TimeScaler::Zero)
      .Method("Set", &TimeScaler::Set)
      .Method("SetAndRetain", &TimeScaler::SetAndRetain);
}
