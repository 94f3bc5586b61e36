#pragma once
// Hand signalling: each press signals the crane to move one step; the release (the "Stop" signal)
// judges where the load hangs.
#include "src/minigames/SteppingMeterGame.h"

/// The stepping game of the signaller guiding the crane.
class HandSignalingGame : public SteppingMeterGame {
 public:
  engine::Ref<engine::Animator> characterAnimator;
  engine::Ref<engine::Animator> craneAnimator;

  /// The stepping reset, then crane and signaller back to "Start".
  void ResetGame() override;

 protected:
  [[nodiscard]] engine::Ref<engine::Animator>& lengthAnimator() override { return craneAnimator; }
  [[nodiscard]] const char* lengthAnimatorField() const override { return "craneAnimator"; }
  void PlayStep() override;
  void FreezeStep() override;
  /// The crane stops and the signaller shows "Stop".
  void FreezeOnRelease() override;
};
ENGINE_REFLECTED(HandSignalingGame);
