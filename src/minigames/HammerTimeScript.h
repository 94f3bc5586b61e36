#pragma once
// Hammer time: each press swings the hammer once and drives the nail one step; a press on a nail
// driven home wins, a release (the "Done" control) judges the nail where it stands.
#include "src/minigames/SteppingMeterGame.h"

/// The stepping game of the hammer.
class HammerTimeScript : public SteppingMeterGame {
 public:
  engine::Ref<engine::Animator> hammerAnimator;

  /// The meter kind's start, then the hammer raised and still.
  void StartMinigame() override;
  /// The stepping reset, then the hammer free to move.
  void ResetGame() override;

 protected:
  /// No one-way meter check and no hold timer: the nail only moves by strikes.
  void Update() override {}
  [[nodiscard]] engine::Ref<engine::Animator>& lengthAnimator() override { return hammerAnimator; }
  [[nodiscard]] const char* lengthAnimatorField() const override { return "hammerAnimator"; }
  /// A press on a full meter wins.
  [[nodiscard]] bool SettledByPress() override { return CheckSuccessFullBar(); }
  void PlayStep() override;
  void FreezeStep() override;
  [[nodiscard]] bool StopsAfterResult() const override { return true; }
};
ENGINE_REFLECTED(HammerTimeScript);
