#pragma once
// The dark layer behind the overlay's panels; it also catches taps beside them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
namespace Quorvell::Venmark {
class TweenAlpha_VM;
}

namespace Quorvell::Venmark::UI {

/// Fades the dark layer in (catching taps) and out (letting them through).
class OverlayFadeController : public engine::Component {
 public:
  engine::Ref<TweenAlpha_VM> fadeTween;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> darkImage;

  void Darken();
  void Undarken();

 private:
  void CatchInput(bool on);
};
ENGINE_REFLECTED(OverlayFadeController);

}  // namespace Quorvell::Venmark::UI
