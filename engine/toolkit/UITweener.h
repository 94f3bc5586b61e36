#pragma once
// The UI toolkit's tween component: the shared tween contract plus a list of finish callbacks.
#include "engine/toolkit/TweenerComponent.h"
#include "engine/ui/EventCallback.h"

namespace engine {

/// Base of the toolkit's tween kinds.
class UITweener : public TweenerComponent {
 public:
  using Method = TweenMethod;
  using Style = TweenStyle;

  /// The toolkit tween whose finish is being announced; null otherwise.
  static UITweener* current;

  /// Run in order when a one-shot play ends, before the `callWhenFinished` message.
  EventCallbackList onFinished;


 protected:
  void NotifyFinished() override;
};
ENGINE_REFLECTED(UITweener);

}  // namespace engine
