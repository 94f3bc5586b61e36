#pragma once
// The overlay's own tweener: the shared tween contract, announced through `current` and a
// by-name message to `eventReceiver`.
#include "engine/toolkit/TweenerComponent.h"
#include "engine/toolkit/TweenerExtensions.h"

namespace Quorvell::Venmark {

namespace AnimationOrTween_VM {
using Direction = engine::TweenDirection;
}

/// Base of the overlay's tween kinds.
class UITweener_VM : public engine::TweenerComponent {
 public:
  using Method = engine::TweenMethod;
  using Style = engine::TweenStyle;

  /// The tweener whose finish is being announced; null otherwise.
  static UITweener_VM* current;


 protected:
  void NotifyFinished() override;
};
ENGINE_REFLECTED(UITweener_VM);

/// Pause and restart-from-the-beginning shortcuts over the overlay's tweeners.
using TweenerExtensions = engine::TweenerExtensionsOver<UITweener_VM>;

}  // namespace Quorvell::Venmark
