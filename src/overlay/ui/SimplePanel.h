#pragma once
// An overlay panel shown and hidden by its own tween.
#include "engine/core/Component.h"

namespace Quorvell::Venmark {
class UITweener_VM;
}

namespace Quorvell::Venmark::UI {

/// A panel whose `showing` flag changes at once while its tween catches up.
class SimplePanel : public engine::Component {
 public:
  /// Shown or on its way in.
  bool showing = false;

  void Show();
  void Hide();
  /// Flips `showing`; the tween turns round from where it is.
  void Toggle();

 protected:
  void Start() override;

 private:
  UITweener_VM* Tween();
  UITweener_VM* showTween = nullptr;
};
ENGINE_REFLECTED(SimplePanel);

}  // namespace Quorvell::Venmark::UI
