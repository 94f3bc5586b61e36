#pragma once
// The error box over the sign-in form.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace Quorvell::Venmark {
class TweenAlpha_VM;
}

namespace Quorvell::Venmark::UI {

/// Shows a message word for word until it is dismissed.
class ErrorPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> errorLabel;

  void Show(const std::string& errorMessage);
  void Hide();
  /// Whether the box is up or on its way in.
  [[nodiscard]] bool isShowing() const { return showing_; }

 protected:
  void Start() override;

 private:
  void LookUp();
  void CatchInput(bool on);
  bool showing_ = false;
  TweenAlpha_VM* showTween = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
};
ENGINE_REFLECTED(ErrorPanel);

}  // namespace Quorvell::Venmark::UI
