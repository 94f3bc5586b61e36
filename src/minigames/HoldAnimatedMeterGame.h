#pragma once
// The hold games whose one animation shows the work while the button is held: the meter runs one
// base length (the animation's first clip) times D, the animation plays at 1/D and freezes on
// release.
#include <string>

#include "engine/animation/Animator.h"
#include "src/minigames/MeterBasedMinigame.h"

/// A hold-mode meter game tied to one animator that plays `workState` while the meter moves.
class HoldAnimatedMeterGame : public MeterBasedMinigame {
 public:
  /// Times the meter, then plays the work while the meter kind accepted the press.
  void ButtonPressed(int buttonNumber) override;
  /// Judges the meter, then freezes the work where it stands.
  void ButtonReleased() override;
  /// The meter kind's reset, then the work back to "Start".
  void ResetGame() override;
  [[nodiscard]] float baseLengthOfSwing() const { return baseLengthOfSwing_; }

 protected:
  HoldAnimatedMeterGame(std::string workState, std::string animatorField)
      : workState_(std::move(workState)), animatorField_(std::move(animatorField)) {}
  /// Measures the base length.
  void Awake() override;
  /// The variant's animator field.
  [[nodiscard]] virtual engine::Ref<engine::Animator>& workAnimator() = 0;

 private:
  std::string workState_;
  std::string animatorField_;
  float baseLengthOfSwing_ = 0;
};
ENGINE_REFLECTED(HoldAnimatedMeterGame);
