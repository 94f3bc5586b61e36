#pragma once
// The spinner over the overlay or the sign-in form while an answer is awaited.
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}
namespace Quorvell::Venmark {
class TweenAlpha_VM;
}

namespace Quorvell::Venmark::UI {

/// Fades in over what it covers and blocks input there while shown.
class LoadingPanel : public engine::Component {
 public:
  void Show();
  void Hide();

 protected:
  void Awake() override;

 private:
  TweenAlpha_VM* showTween = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
};
ENGINE_REFLECTED(LoadingPanel);

}  // namespace Quorvell::Venmark::UI
