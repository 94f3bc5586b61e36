#pragma once
// A world's frame timing.
#include <cstdint>

namespace engine {

/// Frame timing. Scaled values stand still while timeScale is 0; unscaled ones follow real time.
struct Clock {
  double time = 0;            // scaled seconds since the world began
  float deltaTime = 0;        // scaled seconds of this frame
  double unscaledTime = 0;    // real seconds since the world began
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;   // length of one physics step, in scaled seconds
  float maximumDeltaTime = 1.0f / 3.0f;  // longest scaled frame, so a stall cannot run away
  double fixedTime = 0;
  std::uint64_t frameCount = 0;
  std::uint64_t physicsStepCount = 0;
};

}  // namespace engine
