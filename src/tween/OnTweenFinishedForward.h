#pragma once
// A finish callback that tells a tween's way in from its way out.
#include "engine/core/Component.h"
#include "engine/ui/EventCallback.h"

/// Passes a toolkit tween's finish on only when the tween played forward: a layer that faded in,
/// not one reset or faded out.
class OnTweenFinishedForward : public engine::Component {
 public:
  engine::EventCallbackList events;

  /// Bound to a tween's onFinished: runs `events` when the finishing tween ran forward.
  void TweenFinished();
};
ENGINE_REFLECTED(OnTweenFinishedForward);
