#pragma once
// A pop-in sequence for an intro panel: a face, a speech bubble, then buttons.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class TweenScale;
}  // namespace engine

/// Pops the face, bubble and buttons in one after another; withdraws them on its first frame.
class GameIntroPanelController : public engine::Component {
 public:
  engine::Ref<engine::TweenScale> faceBubbleTween;
  engine::Ref<engine::TweenScale> faceTween;
  engine::Ref<engine::TweenScale> talkBubbleTween;
  engine::Ref<engine::TweenScale> buttonTween;
  engine::Ref<engine::TweenScale> buttonTween2;
  engine::Ref<engine::Image> panelImage;

  void Show();
  /// Withdraws the face, bubble and first button; the panel image stops catching touches.
  void Hide();

 protected:
  void Start() override { Hide(); }

 private:
  engine::Routine ShowRoutine();
};
ENGINE_REFLECTED(GameIntroPanelController);
