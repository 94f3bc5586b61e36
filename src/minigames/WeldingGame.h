#pragma once
// Welding: each tap on a weld spot lays the next stretch of the bead; the buttons stand over the
// spots of the 3D scene as the minigame's camera sees them.
#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// The staged tap game of the weld bead; its animator plays "Weld".
class WeldingGame : public OrderedTapsMinigame {
 public:
  engine::Ref<engine::Animator> weldingAnimator;
  std::vector<engine::Ref<engine::GameObject>> worldPoints;
  engine::Ref<engine::Canvas> canvas;

  /// The ordered-tap start, then the buttons placed over their weld spots.
  void StartMinigame() override;
  /// Ignored during a stretch; otherwise the button hides and its stretch is welded.
  void ButtonHit(OrderedButtonBase& hitButton) override;
  /// Puts button i over `worldPoints`[i] as the game camera sees it.
  void SetButtons();
  [[nodiscard]] float totalLengthOfAnim() const { return totalLengthOfAnim_; }
  [[nodiscard]] bool inStage() const override { return inAnimation_; }
  /// Seconds of the stretch of button number `n` (0 to 4) at the current length.
  [[nodiscard]] float StageSeconds(int n) const;

 protected:
  /// Times the animation at the current D and stands the bead at its start.
  void Awake() override;

 private:
  engine::Routine WaitForNextStageOfAnim(float percent, engine::Ref<OrderedButtonBase> button);

  float totalLengthOfAnim_ = 0;
  bool inAnimation_ = false;
  // Where each stretch ends, in percent of the animation.
  static constexpr std::array<float, 5> timeBetweenActions_{9.3f, 20, 75, 94.7f, 105};
};
ENGINE_REFLECTED(WeldingGame);
