#pragma once
// Scene-wired control of the global time scale, and read-only real time.
#include "engine/core/Component.h"

/// Sets the global time scale: pause, slow motion, normal.
class TimeScaler : public engine::Component {
 public:
  float presetTimeScale = 1;

  void Preset();
  void Normal();
  void Zero();
  void Set(float scale);
  /// Sets the scale and keeps it as the preset.
  void SetAndRetain(float scale);
};
ENGINE_REFLECTED(TimeScaler);

/// Unscaled time, which runs while the game is paused.
class RealTime {
 public:
  /// Real seconds since the world began.
  [[nodiscard]] static float time();
  /// Real length of the last frame.
  [[nodiscard]] static float deltaTime();
};
