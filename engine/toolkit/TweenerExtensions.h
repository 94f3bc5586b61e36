#pragma once
// The five direction-and-reset shortcuts, written once for any tween family.
#include "engine/toolkit/UITweener.h"

namespace engine {

/// Pause and restart-from-the-beginning operations over tweens of type Tween.
template <class Tween>
struct TweenerExtensionsOver {
  /// Stops the tween where it stands; factor and direction stay.
  static void Pause(Tween& t) { t.SetEnabled(false); }
  /// Plays forward from factor 0.
  static void PlayForward_FromBeginning(Tween& t) {
    t.SetForward();
    t.ResetToBeginning();
    t.PlayForward();
  }
  /// Shows factor 0, pointed forward, without playing.
  static void PauseForward_FromBeginning(Tween& t) {
    t.SetForward();
    t.ResetToBeginning();
    t.SetEnabled(false);
  }
  /// Plays in reverse from factor 1.
  static void PlayReverse_FromBeginning(Tween& t) {
    t.SetReverse();
    t.ResetToBeginning();
    t.PlayReverse();
  }
  /// Shows factor 1, pointed in reverse, without playing.
  static void PauseReverse_FromBeginning(Tween& t) {
    t.SetReverse();
    t.ResetToBeginning();
    t.SetEnabled(false);
  }
};

/// The shortcuts over the toolkit's tween component.
using UITweenerExtensions = TweenerExtensionsOver<UITweener>;

}  // namespace engine
