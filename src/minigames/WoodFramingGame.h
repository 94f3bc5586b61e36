#pragma once
// Wood framing: hold a driver to screw its screw into the frame; let go in the zone. One meter per
// screw, each with its own driver and screw animation.
#include <vector>

#include "engine/animation/Animator.h"
#include "src/minigames/MeterBasedMinigame.h"

/// The hold game of the screws driven into the wood frame.
class WoodFramingGame : public MeterBasedMinigame {
 public:
  std::vector<engine::Ref<engine::Animator>> driverAnimators;
  std::vector<engine::Ref<engine::Animator>> screwAnimators;

  /// Times the meter and drives screw `buttonNumber` while the meter kind took the press.
  void ButtonPressed(int buttonNumber) override;
  /// Judges the meter; the screw stops and its driver lifts.
  void ButtonReleased() override;
  /// The meter kind's reset, then every driver and screw back to "Start".
  void ResetGame() override;
  [[nodiscard]] float baseLengthOfScrew() const { return baseLengthOfScrew_; }

 protected:
  /// Measures the base length from the first driver.
  void Awake() override;

 private:
  [[nodiscard]] engine::Ref<engine::Animator> Driver(int index) const;
  [[nodiscard]] engine::Ref<engine::Animator> Screw(int index) const;
  float baseLengthOfScrew_ = 0;
};
ENGINE_REFLECTED(WoodFramingGame);
